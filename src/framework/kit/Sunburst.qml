import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Rays behind a reward. They turn for a few seconds each time they come into view, then rest.
Item {
    id: root

    property real size: 720
    property color color: Theme.brass

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Picture {
        anchors.fill: parent
        name: "kit/sunburst"
        tint: root.color

        NumberAnimation on rotation {
            running: root.visible
            from: 0
            to: 90
            duration: 5000
            easing.type: Easing.OutSine
        }
    }
}
