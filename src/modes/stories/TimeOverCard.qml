import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Says that an event's time is up, and offers to add `extension` for a video.
DialogCard {
    id: root

    property string extension

    signal extendClicked

    title: Terms.text("events/over_title")
    picture: "events/hourglass"
    pictureHeight: 340
    closable: true

    DialogText { text: Terms.filled("events/over_question", root.extension) }
    BrassButton { icon: "video"; text: Terms.text("events/extend"); onClicked: root.extendClicked() }
}
