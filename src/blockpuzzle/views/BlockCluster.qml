import QtQuick
import Pondrel.Framework

/// The blocks of a piece around this item's position.
Item {
    id: root

    property var blocks: []  ///< Their centres, in cells, y upwards.
    property real cell
    property string art
    property real blockScale: 1

    Repeater {
        model: root.blocks

        Picture {
            required property point modelData

            x: (modelData.x - 0.5) * root.cell
            y: (-modelData.y - 0.5) * root.cell
            width: root.cell
            height: root.cell
            scale: root.blockScale
            name: root.art
        }
    }
}
