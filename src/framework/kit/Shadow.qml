import QtQuick
import Pondrel.Framework

/// A soft shadow under its parent, built from translucent plates so that it needs no shader.
Item {
    id: root

    property real radius: Theme.radius
    property real blur: 20
    property real offset: blur / 2
    property real strength: 0.24
    readonly property int plates: Math.max(3, Math.min(8, Math.round(blur / 3)))

    anchors.fill: parent
    z: -1

    Repeater {
        model: root.blur > 0 ? root.plates : 0

        Rectangle {
            required property int index
            readonly property real distance: (index + 1) / root.plates
            readonly property real spread: root.blur * (distance - 0.3)

            x: -spread
            y: root.offset - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: Math.max(0, root.radius + spread)
            color: Theme.withAlpha(Theme.shadow, root.strength / root.plates * (1.7 - 1.3 * distance))
        }
    }
}
