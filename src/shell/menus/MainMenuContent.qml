import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy
import Pondrel.Modes
import Pondrel.Shell

Item {
    id: root

    required property MainMenuScreen menu

    objectName: "mainMenu"

    ScreenHeader {
        id: header

        backVisible: false

        IconButton {
            icon: "settings"
            color: Theme.deskLight
            text: Terms.text("main_menu/settings")
            onClicked: root.menu.ShowSettings()
        }
    }

    CoinCounter {
        x: Theme.margin
        y: Display.topInset + (Theme.headerHeight - height) / 2
        counter: root.menu.coins
        onClicked: root.menu.events.GotoShop()
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.bottom: tabs.top
        anchors.bottomMargin: Theme.spaceLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080 - 2 * Theme.margin
        spacing: Theme.space

        GameTitle { Layout.alignment: Qt.AlignCenter }

        Picture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            name: "shell/desk_still_life"
        }

        DailyTile { tile: root.menu.events.dailyTile; onPlayClicked: root.menu.events.TryPlayDailyChallenges() }

        StoryEventCard { card: root.menu.events.storyCard; onPlayClicked: root.menu.events.GotoSceneDetectiveStories() }

        PlayButtons { section: root.menu.playButtons }
    }

    BottomMenuView {
        id: tabs

        anchors.bottom: parent.bottom
        bar: root.menu.bottomMenu
        events: root.menu.events
    }

    DifficultySheet { menu: root.menu.difficulties }

    InputBlocker { visible: root.menu.blocked }
}
