import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.BlockPuzzle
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
        id: column

        anchors.top: header.bottom
        anchors.bottom: tabs.top
        anchors.bottomMargin: Theme.spaceLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080 - 2 * Theme.margin
        spacing: Theme.space

        GameTitle { Layout.alignment: Qt.AlignCenter }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { anchors.fill: parent; visible: height > 240; name: "shell/desk_still_life" }
        }

        DailyTile { tile: root.menu.events.dailyTile; onPlayClicked: root.menu.events.TryPlayDailyChallenges() }

        StoryEventCard { card: root.menu.events.storyCard; onPlayClicked: root.menu.events.GotoSceneDetectiveStories() }

        PlayButtons { visible: !root.menu.chapters.enabled; section: root.menu.playButtons }

        Item {
            id: chaptersPlace

            Layout.preferredHeight: root.menu.chapters.playOffered ? 776 : 616
            visible: root.menu.chapters.enabled
        }
    }

    BottomMenuView {
        id: tabs

        anchors.bottom: parent.bottom
        bar: root.menu.bottomMenu
        events: root.menu.events
    }

    DifficultySheet { menu: root.menu.difficulties }

    InputBlocker { visible: root.menu.blocked }

    // Above the blocker, so that what its hand points at can be pressed.
    ChapterSection {
        y: column.y + chaptersPlace.y
        width: parent.width
        height: chaptersPlace.height
        visible: chaptersPlace.visible
        section: root.menu.chapters
        blocked: root.menu.blocked
    }
}
