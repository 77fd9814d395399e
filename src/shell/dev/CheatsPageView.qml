import QtQuick
import Pondrel.Framework
import Pondrel.Shell

SettingsPageView {
    id: root

    required property SettingsMenu menu
    required property CheatsPage page

    title: "Cheats"

    SettingsGroup {
        ListRow { icon: "bulb"; text: "Grant 20 of each hint"; onClicked: root.page.GrantHints() }
        ListRow { icon: "grid"; text: "Choose a level"; onClicked: root.menu.Show(SettingsMenu.LevelSelection) }
        ListRow { icon: "eraser"; text: "Clear preferences"; onClicked: root.page.ClearPlayerPrefs() }
        ListRow { icon: "trash"; text: "Clear save data"; divider: false; onClicked: root.page.ClearSaveData() }
    }
}
