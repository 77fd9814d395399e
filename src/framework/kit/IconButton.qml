import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A round button showing an `icon`; `text` names it. A `flat` one is the bare icon.
Pressable {
    id: root

    property string icon
    property real size: Theme.touchSize
    property real iconSize: Math.round(size * 0.52)
    property color color: Theme.paperLight
    property color iconColor: color.hslLightness > 0.5 ? Theme.desk : Theme.paper
    property bool flat: false

    implicitWidth: size
    implicitHeight: size
    pressedScale: flat ? 0.85 : 0.96
    Layout.alignment: Qt.AlignCenter

    ButtonFace {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.lip / 2
        width: root.size - Theme.lip / 2
        height: width + Theme.lip
        visible: !root.flat
        radius: width / 2
        color: root.color
        edgeColor: outlined ? Theme.paperDark : Qt.darker(root.color, root.color.hslLightness > 0.5 ? 1.4 : 1.8)
        outlined: root.color.hslLightness > 0.8
        down: root.pressed
    }

    Icon {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.pressed && !root.flat ? Theme.lip - 2 : 0
        name: root.icon
        size: root.iconSize
        color: root.iconColor

        Behavior on anchors.verticalCenterOffset { NumberAnimation { duration: Theme.durationFast } }
    }
}
