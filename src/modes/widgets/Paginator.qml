import QtQuick
import Pondrel.Framework

/// A dot for each page. Between two pages the active dot and its neighbour slide into each other's places.
Item {
    id: root

    property int count: 0
    property real position: 0
    property color activeColor: Theme.brass
    property color inactiveColor: Theme.deskLight
    readonly property real step: 48

    implicitWidth: (count - 1) * step + height
    implicitHeight: 26

    Repeater {
        model: Math.max(root.count - 1, 0)

        Dot {
            required property int index

            x: root.step * (index + Math.max(0, Math.min(1, index + 1 - root.position)))
            color: root.inactiveColor
            scale: 0.8
        }
    }

    Dot { x: root.step * root.position; color: root.activeColor }

    component Dot: Rectangle {
        width: height
        height: 26
        radius: height / 2
    }
}
