import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

DialogView {
    id: root

    required property PauseMenu panel

    interactable: panel.interactable
    onOutsideClicked: panel.Hide()

    DialogCard {
        title: Terms.text("pause/title")

        PrimaryButton { text: Terms.text("pause/resume"); icon: "play"; onClicked: root.panel.Hide() }

        SecondaryButton {
            text: Terms.text("pause/restart")
            icon: "restart"
            onClicked: root.panel.tutorial ? root.panel.RestartTutorial() : root.panel.Restart()
        }

        SkipButton { skip: root.panel.skip; place: "pause" }
        SecondaryButton { text: Terms.text("pause/settings"); icon: "settings"; onClicked: root.panel.GoToSettings() }

        SecondaryButton {
            visible: root.panel.canLeave
            text: Terms.text("pause/main_menu")
            icon: "home"
            onClicked: root.panel.GoToMainMenu()
        }
    }
}
