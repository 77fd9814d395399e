import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

FadingDialog {
    id: root

    required property BlockPauseDialog pause

    signal mainMenuClicked

    dialog: pause

    DialogCard {
        title: Terms.text("blocks/pause")

        PrimaryButton { text: Terms.text("common/continue"); icon: "play"; onClicked: root.pause.Close() }
        SecondaryButton { text: Terms.text("blocks/settings"); icon: "settings"; onClicked: root.pause.GoToSettings() }
        SecondaryButton { text: Terms.text("blocks/main_menu"); icon: "home"; onClicked: root.mainMenuClicked() }
    }
}
