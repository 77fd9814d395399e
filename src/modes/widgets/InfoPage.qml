import QtQuick
import Pondrel.Framework

/// A page of a PagedDialogCard: a square illustration, made of the children, over a few words.
/// It is visible only while some of it is in view.
Item {
    id: root

    required property int index
    property alias text: words.text
    default property alias illustration: stage.data

    // The parent is always the pager, which has a position.
    x: (index - parent.position) * width // qmllint disable type
    width: parent.width
    height: parent.height
    visible: Math.abs(index - parent.position) < 1 // qmllint disable type

    Item {
        id: stage

        anchors.horizontalCenter: parent.horizontalCenter
        width: 520
        height: 520
    }

    DialogText {
        id: words

        anchors.fill: parent
        anchors.topMargin: stage.height + Theme.spaceSmall
        anchors.leftMargin: Theme.spaceSmall
        anchors.rightMargin: Theme.spaceSmall
        fit: true
    }
}
