import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The lines between rows, or between columns, from the titles to the end of the staircase. They are drawn over the
/// zoomed cells rather than with them, so that each stays a whole number of pixels thick.
Item {
    id: root

    required property Board board
    required property bool horizontal
    /// The heavy lines round the blocks, or else the light ones inside them.
    required property bool edges
    readonly property real step: board.cellSize * board.zoom

    // The software renderer does not repaint an opaque line that lies between pixels when the cell under it changes.
    opacity: GraphicsInfo.api === GraphicsInfo.Software ? 0.99 : 1

    Repeater {
        model: Array.from(Array(root.board.bands * root.board.entities + 1).keys())
                    .filter(line => (line % root.board.entities === 0) === root.edges)

        Rectangle {
            required property int modelData
            readonly property int blocks: root.board.bands - Math.floor(Math.max(0, modelData - 1) / root.board.entities)
            readonly property real thickness: BoardStyle.pixel * Math.max(1, Math.round((root.edges ? 4 : 2) / BoardStyle.pixel))
            readonly property real across: modelData * root.step + (root.horizontal ? root.board.shift.y : root.board.shift.x)
            readonly property real start: root.edges ? 0 : root.board.cellSize
            readonly property real end: root.horizontal ? root.board.grid.x + root.board.shift.x + reach
                                                        : root.board.grid.y + root.board.shift.y + reach
            readonly property real reach: blocks * root.board.entities * root.step
            // A staircase that is panned out of sight still has its titles.
            readonly property real length: Math.max(end, root.horizontal ? root.board.grid.x : root.board.grid.y) - start

            x: root.horizontal ? start : across - thickness / 2
            y: root.horizontal ? across - thickness / 2 : start
            width: root.horizontal ? length : thickness
            height: root.horizontal ? thickness : length
            color: root.edges ? Theme.deskLight : Theme.paperDark
        }
    }
}
