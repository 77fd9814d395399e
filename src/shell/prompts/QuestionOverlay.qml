import QtQuick
import Pondrel.Framework

/// A question asked within a screen. Without a `declineText` it is a notice with one button.
Item {
    id: root

    property bool shown: false
    property alias title: card.title
    property alias closable: card.closable
    property alias text: message.text
    property alias acceptText: accept.text
    property alias acceptColor: accept.color
    property string declineText: Terms.text("common/cancel")

    signal accepted
    signal declined

    anchors.fill: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.duration } }

    Scrim {}

    DialogCard {
        id: card

        onCloseClicked: root.declined()

        DialogText { id: message }
        LabelButton { id: accept; onClicked: root.accepted() }
        SecondaryButton { visible: text !== ""; text: root.declineText; onClicked: root.declined() }
    }

    InputBlocker { visible: !root.shown }
}
