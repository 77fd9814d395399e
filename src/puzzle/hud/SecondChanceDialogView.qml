import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

FailDialogView {
    required property SecondChanceDialog panel

    dialog: panel
    place: "second_chance"
    picture: "game/broken_heart"
    title: Terms.text("second_chance/title")
    message: Terms.text("second_chance/text")
    reviveText: Terms.text("second_chance/continue")
    onReviveClicked: panel.GetSecondChance()
}
