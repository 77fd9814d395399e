import QtQuick
import Pondrel.Framework

/// A leaf of a tear-off calendar, with the `month` on its head. Children lie on its face.
Card {
    id: root

    property string month
    default property alias content: face.data

    height: width
    radius: width * 0.1
    elevation: width * 0.05
    color: Theme.paperLight

    Rectangle {
        id: head

        width: parent.width
        height: parent.height * 0.3
        radius: root.radius
        color: Theme.cross

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }

        BodyText {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceTiny
            anchors.rightMargin: Theme.spaceTiny
            fit: true
            text: root.month
            color: Theme.paperLight
            font.bold: true
            font.pixelSize: root.width * 0.2
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Item { id: face; anchors.fill: parent; anchors.topMargin: head.height; clip: true }
}
