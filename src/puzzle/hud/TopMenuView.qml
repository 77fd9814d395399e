import QtQuick
import Pondrel.Economy
import Pondrel.Framework
import Pondrel.Puzzle

Item {
    id: root

    required property TopMenu menu
    readonly property LevelNumberPresenter level: menu.level
    readonly property string title: (Terms.text(level.difficultyTerm) + " " + level.number).trim()

    implicitHeight: 128

    Row {
        id: leading

        height: parent.height
        spacing: Theme.space

        IconButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.menu.backVisible
            icon: "back"
            color: Theme.deskLight
            text: Terms.text("common/back")
            onClicked: root.menu.GoToMainMenu()
        }

        CoinCounter {
            anchors.verticalCenter: parent.verticalCenter
            counter: root.menu.coins
            visible: root.menu.barVisible && counter.shopEnabled
            onClicked: root.menu.GotoShop()
        }
    }

    // The name and the mistakes share what the buttons leave: one above the other when both are there.
    Column {
        readonly property real start: leading.width + Theme.space
        readonly property real side: Math.max(start, trailing.width + Theme.spaceSmall)
        readonly property int alignment: root.level.centred ? Text.AlignHCenter : Text.AlignLeft

        anchors.verticalCenter: parent.verticalCenter
        x: root.level.centred ? side : start
        width: parent.width - x - (root.level.centred ? side : trailing.width + Theme.spaceSmall)
        spacing: -4

        Heading {
            width: parent.width
            visible: text !== ""
            text: root.title
            color: Theme.paper
            font.pixelSize: root.menu.lives.visible ? Theme.fontButton : Theme.fontHeading
            fontSizeMode: Text.HorizontalFit
            wrapMode: Text.NoWrap
            horizontalAlignment: parent.alignment
        }

        LivesView { x: root.level.centred ? (parent.width - width) / 2 : 0; lives: root.menu.lives }
    }

    Row {
        id: trailing

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.spaceSmall

        IconButton {
            visible: root.menu.barVisible
            icon: "settings"
            color: Theme.deskLight
            text: Terms.text("pause/settings")
            onClicked: root.menu.GoToSettings()
        }

        IconButton {
            icon: "pause"
            color: Theme.deskLight
            text: Terms.text("game/pause")
            onClicked: root.menu.ShowPauseMenu()
        }
    }
}
