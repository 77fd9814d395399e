import QtQuick
import Pondrel.Framework
import Pondrel.Shell

SettingsPageView {
    id: root

    required property SettingsMenu menu
    required property MainPage page

    title: Terms.text("settings/title")

    SettingsGroup {
        ListRow {
            icon: root.page.soundOn ? "sound_on" : "sound_off"
            text: Terms.text("settings/main_page/sound")

            Toggle {
                text: Terms.text("settings/main_page/sound")
                checked: root.page.soundOn
                onToggled: root.page.ToggleSound()
            }
        }

        ListRow {
            icon: "heart"
            text: Terms.text("settings/main_page/gameplay_toggle/title")
            detail: Terms.text(root.page.disclaimerTerm)
            divider: root.page.levelValidatorShown

            Toggle {
                text: Terms.text("settings/main_page/gameplay_toggle/title")
                checked: root.page.limitMistakes
                onToggled: root.page.ClickGameplayToggle()
            }
        }

        ListRow {
            visible: root.page.levelValidatorShown
            icon: "check"
            text: Terms.text("settings/main_page/level_validator")
            divider: false

            Toggle {
                text: Terms.text("settings/main_page/level_validator")
                checked: root.page.levelValidatorOn
                onToggled: root.page.ToggleLevelValidator()
            }
        }
    }

    SettingsGroup {
        ListRow {
            icon: "globe"
            text: Terms.text("settings/language_page/title")
            value: Terms.text("settings/language_page/this_language")
            onClicked: root.menu.Show(SettingsMenu.Language)
        }

        ListRow {
            icon: "book"
            text: Terms.text("settings/tutorials_page/title")
            onClicked: root.menu.Show(SettingsMenu.Tutorials)
        }

        ListRow {
            icon: "info"
            text: Terms.text("settings/about_page/title")
            divider: false
            onClicked: root.menu.Show(SettingsMenu.About)
        }
    }

    SettingsGroup {
        visible: root.page.cheatsShown

        ListRow { icon: "bulb"; text: "Cheats"; divider: false; onClicked: root.menu.Show(SettingsMenu.Cheats) }
    }

    Caption { horizontalAlignment: Text.AlignHCenter; color: Theme.paperSoft; text: root.page.gameVersionInfo }
}
