pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A line between two points of its parent: red twine once the way is `open`, dots until then.
Item {
    id: root

    property point from
    property point to
    property real open: 0  ///< From 0 to 1, so that the one can fade into the other.
    property color dotColor: Theme.paperSoft
    readonly property int pitch: 30

    x: from.x
    y: from.y
    width: Math.hypot(to.x - from.x, to.y - from.y)
    visible: width > 0
    transformOrigin: Item.TopLeft
    rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI

    Repeater {
        model: root.open < 1 ? Math.floor(root.width / root.pitch) : 0

        Rectangle {
            required property int index

            x: (index + 0.5) * root.pitch
            y: -6
            width: 12
            height: 12
            radius: 6
            color: root.dotColor
            opacity: 1 - root.open
        }
    }

    Item {
        width: root.width
        visible: root.open > 0
        opacity: root.open

        Rectangle { y: -7; width: root.width; height: 14; antialiasing: true; color: Theme.crossDark }
        Rectangle { y: -4; width: root.width; height: 8; antialiasing: true; color: Theme.cross }

        Repeater {
            model: Math.floor(root.width / root.pitch)

            Rectangle {
                required property int index

                x: (index + 0.5) * root.pitch
                y: -7
                width: 4
                height: 14
                rotation: 40
                antialiasing: true
                color: Theme.withAlpha(Theme.crossLight, 0.7)
            }
        }
    }
}
