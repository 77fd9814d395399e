import QtQuick
import Pondrel.Framework

/// One thing in a reward: its picture, how many, and what it is.
Column {
    id: root

    property string picture
    property string amount
    property string name
    property real size: 200

    width: Math.max(size, 270)

    Picture { width: parent.width; height: root.size; name: root.picture }

    Heading {
        width: parent.width
        text: root.amount
        font.pixelSize: root.size > 200 ? Theme.fontDisplay : Theme.fontTitle
        horizontalAlignment: Text.AlignHCenter

        Accessible.description: root.name
    }

    Caption { width: parent.width; text: root.name; horizontalAlignment: Text.AlignHCenter }
}
