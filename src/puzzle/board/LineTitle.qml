import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The name of a row or a column.
Rectangle {
    id: root

    required property BoardTitle title

    color: title.tinted ? Theme.paperTinted : Theme.paper

    TitleText {
        title: root.title
        // Zooming widens the strip; the text keeps its box and is not laid out again.
        length: BoardStyle.cellSize * (title.vertical ? 3.25 : 3)
        depth: BoardStyle.cellSize
        horizontalAlignment: title.vertical ? Text.AlignLeft : Text.AlignRight
        color: Theme.ink
        font.family: depth < 70 ? Theme.narrow : Theme.sans
        font.pixelSize: Math.min(Theme.fontBody, Math.ceil(depth * 0.68))
    }
}
