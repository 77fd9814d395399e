import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Shows that something is awaited. It turns only while visible, so hide it when the wait is over.
Item {
    id: root

    property real size: 112
    property color color: Theme.brass
    property bool running: true

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Accessible.role: Accessible.Animation
    Accessible.name: Terms.text("common/loading")

    Picture {
        anchors.fill: parent
        name: "kit/spinner"
        tint: root.color

        NumberAnimation on rotation {
            running: root.running && root.visible && root.opacity > 0
            from: 0
            to: 360
            duration: 2000
            loops: Animation.Infinite
        }
    }
}
