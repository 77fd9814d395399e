import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// Carries a ghost of the piece from the tray to the middle of the board, over and over, while `playing`.
Item {
    id: root

    required property BlockTable table
    required property Shape shape
    property bool playing: false
    property real way: 0
    readonly property point from: table.toUnits(shape.home)

    onPlayingChanged: {
        (playing ? fadeOut : loop).stop();
        (playing ? loop : fadeOut).restart();
    }

    x: from.x
    y: from.y + (table.height / 2 - from.y) * way
    z: 3
    opacity: 0

    BlockCluster {
        blocks: root.shape.blocks
        cell: root.table.cell
        art: root.table.board.look + "/block"
        scale: 0.55 + 0.45 * Math.min(1, 3 * root.way)
        opacity: 0.5
    }

    // The fingertip trails below the piece, as the player's will.
    Picture { x: -18; y: -10 + 1.6 * root.table.cell * root.way; width: 230; height: 230; name: "items/hand" }

    SequentialAnimation {
        id: loop

        loops: Animation.Infinite

        NumberAnimation { target: root; properties: "way,opacity"; from: 0; to: 0; duration: 750 }
        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 250 }
        NumberAnimation { target: root; property: "way"; from: 0; to: 1; duration: 1250; easing.type: Easing.InOutQuad }
        NumberAnimation { target: root; property: "opacity"; from: 1; to: 0; duration: 250 }
    }

    NumberAnimation { id: fadeOut; target: root; property: "opacity"; to: 0; duration: 333 }
}
