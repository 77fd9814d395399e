import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The name of a category, along its block.
Rectangle {
    id: root

    required property BoardTitle title

    color: title.tinted ? Theme.action : Theme.actionDark

    TitleText {
        title: root.title
        horizontalAlignment: Text.AlignHCenter
        color: Theme.paperLight
        font { family: Theme.sans; bold: true; pixelSize: Math.min(Theme.fontBody, Math.ceil(depth * 0.66)) }
    }
}
