import QtQuick
import Pondrel.Framework

/// An `icon` on a disc with a paper rim. Give it a width and a colour.
Rectangle {
    id: root

    property alias icon: symbol.name

    height: width
    radius: width / 2
    border.width: width * 0.06
    border.color: Theme.paperLight

    Icon {
        id: symbol

        anchors.centerIn: parent
        size: root.width * 0.54
        color: root.color.hslLightness > 0.5 ? Theme.deskDark : Theme.paperLight
    }
}
