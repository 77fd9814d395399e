import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// The framed board, with the tray of pieces below it. The item is the board's own rectangle.
Item {
    id: root

    required property BlockBoard board
    required property var shapes
    readonly property real cell: 106
    /// How far the frame and the tray reach below the top of the board.
    readonly property real depth: tray.y + tray.height

    /// The game measures in cells from the bottom left corner.
    function toUnits(position: point): point {
        return Qt.point(position.x * cell, height - position.y * cell);
    }

    function toCells(units: point): point {
        return Qt.point(units.x / cell, (height - units.y) / cell);
    }

    width: board.size * cell
    height: width

    Card {
        id: frame

        anchors.fill: parent
        anchors.margins: -22
        color: Theme.blockBoard
        border.width: 8
        border.color: Theme.paperDark
        elevation: 0
    }

    Picture {
        anchors.fill: parent
        name: root.board.background
        smooth: false

        Accessible.role: Accessible.Table
        Accessible.name: Terms.text("blocks/board")
    }

    Repeater {
        model: root.board.tiles

        BlockTile {
            required property int index

            x: index % root.board.size * root.cell
            y: root.height - (Math.floor(index / root.board.size) + 1) * root.cell
            width: root.cell
            height: root.cell
            look: root.board.look
            fadeTime: root.board.fadeTime
        }
    }

    Rectangle {
        id: tray

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.toUnits(root.shapes[0].home).y - height / 2
        width: frame.width
        height: root.shapes[0].reach * root.cell + 2 * Theme.spaceSmall
        radius: Theme.radius
        color: Theme.withAlpha(Theme.deskDark, 0.7)
        border.width: Theme.stroke
        border.color: Theme.deskLight
    }

    ClearSparks { table: root }

    Repeater {
        model: root.shapes

        BlockPiece {
            required property int index

            table: root
            shape: root.shapes[index]
            name: Terms.filled("blocks/piece", index + 1)
        }
    }
}
