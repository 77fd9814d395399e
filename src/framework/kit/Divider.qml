import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A thin rule; with `ornament`, a brass lozenge sits in its middle.
Item {
    id: root

    property color color: Theme.withAlpha(Theme.paperDark, ornament ? 1 : 0.6)
    property bool ornament: false

    implicitWidth: 300
    implicitHeight: ornament ? 24 : Theme.stroke
    Layout.fillWidth: true

    Repeater {
        model: root.ornament ? 2 : 1

        Rectangle {
            required property int index

            x: index * (root.width - width)
            y: (root.height - height) / 2
            width: root.ornament ? root.width / 2 - Theme.space : root.width
            height: Theme.stroke
            color: root.color
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: 17
        height: width
        visible: root.ornament
        radius: 3
        rotation: 45
        color: Theme.brass
    }
}
