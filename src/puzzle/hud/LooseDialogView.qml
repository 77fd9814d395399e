import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

FailDialogView {
    required property LooseDialog panel

    dialog: panel
    place: "lose_screen"
    picture: "game/muddle"
    title: Terms.text("lose/title")
    message: Terms.text("lose/text")
    verdict: Terms.filled("lose/mistakes", panel.mistakes)
    reviveText: Terms.text("lose/erase")
    onReviveClicked: panel.EraseMistakes()
}
