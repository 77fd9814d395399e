import QtQuick
import Pondrel.Puzzle

/// A ring of drops that flies out of a cell.
Item {
    id: root

    required property color color
    property real progress

    opacity: 1 - progress * progress

    NumberAnimation on progress { to: 1; duration: 550; easing.type: Easing.OutCubic }

    Repeater {
        model: 10

        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 5
            readonly property real reach: root.width * (0.3 + root.progress * (index % 2 ? 0.55 : 0.85))

            x: (root.width - width) / 2 + reach * Math.cos(angle)
            y: (root.height - height) / 2 + reach * Math.sin(angle)
            width: root.width * (index % 2 ? 0.12 : 0.18)
            height: width
            radius: width / 2
            color: root.color
        }
    }
}
