import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The lines between rows, or between columns, from the titles to the end of the staircase. They are drawn over the
/// zoomed cells rather than with them, so that each stays a whole number of pixels thick.
Item {
    id: root

    required property Board board
    required property bool horizontal
    readonly property real step: board.cellSize * board.zoom

    Repeater {
        model: root.board.bands * root.board.entities + 1

        Rectangle {
            required property int index
            readonly property bool edge: index % root.board.entities === 0
            readonly property int blocks: root.board.bands - Math.floor(Math.max(0, index - 1) / root.board.entities)
            readonly property real thickness: BoardStyle.pixel * Math.max(1, Math.round((edge ? 4 : 2) / BoardStyle.pixel))
            readonly property real across: index * root.step + (root.horizontal ? root.board.shift.y : root.board.shift.x)
            readonly property real start: edge ? 0 : root.board.cellSize
            readonly property real end: root.horizontal ? root.board.grid.x + root.board.shift.x + reach
                                                        : root.board.grid.y + root.board.shift.y + reach
            readonly property real reach: blocks * root.board.entities * root.step
            // A staircase that is panned out of sight still has its titles.
            readonly property real length: Math.max(end, root.horizontal ? root.board.grid.x : root.board.grid.y) - start

            x: root.horizontal ? start : across - thickness / 2
            y: root.horizontal ? across - thickness / 2 : start
            z: edge ? 1 : 0
            width: root.horizontal ? length : thickness
            height: root.horizontal ? thickness : length
            color: edge ? Theme.deskLight : Theme.paperDark
        }
    }
}
