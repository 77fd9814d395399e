import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy

PanelView {
    id: root

    required property LevelUpRewardWinScreen panel
    readonly property real inset: panel.bannerInset + Math.floor(Display.topInset)
    readonly property bool hasBoosters: panel.revealCell > 0 || panel.clearMistakes > 0 || panel.skip > 0
    // From 0, with the congratulation alone in the middle, to 1, with the sheet drawn up under it.
    property real rise: 0

    function between(start: real, end: real): real {
        return start + (end - start) * rise;
    }

    interactable: panel.interactable

    Connections {
        target: root.panel

        function onEntered() { entrance.start(); }
        function onCelebrated() { confetti.burst(); }
    }

    SequentialAnimation {
        id: entrance

        NumberAnimation { target: screen; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.OutQuad }
        NumberAnimation { target: ribbon; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.OutQuad }
        PauseAnimation { duration: 500 }
        NumberAnimation { target: root; property: "rise"; to: 1; duration: 1200; easing.type: Easing.OutBack }
    }

    Item {
        id: screen

        anchors.fill: parent
        opacity: 0
        clip: true

        DeskBackground {}
        Sunburst { anchors.centerIn: ribbon; size: 1300; opacity: 0.35 }

        Ribbon {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.between(root.height / 2, 350 + root.inset) - height / 2
            width: 940
            height: 200
            opacity: 0
            text: Terms.text("level_up/congratulations")
            fontSize: 84
        }

        Card {
            id: sheet

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.between(root.height, 600 + root.inset)
            width: Math.min(parent.width - 2 * Theme.margin, 1100)
            height: root.height
            visible: root.rise > 0
            radius: Theme.radiusLarge

            ColumnLayout {
                x: Theme.space
                y: Theme.spaceLarge
                width: parent.width - 2 * x
                height: root.height - 600 - root.inset - y - buttons.height - buttons.floor - Theme.space
                spacing: Theme.spaceSmall

                Heading { text: Terms.text("level_up/your_reward"); horizontalAlignment: Text.AlignHCenter }
                Divider { Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; implicitWidth: 300; ornament: true }
                Item { Layout.fillHeight: true }

                RewardItem {
                    Layout.alignment: Qt.AlignHCenter
                    visible: amount !== ""
                    picture: root.hasBoosters ? "shop/coins_2" : "shop/coins_3"
                    size: root.hasBoosters ? 160 : 380
                    amount: root.panel.packCoins
                    name: Terms.counted("amount/coins", root.panel.packCoinCount)
                }

                Row {
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.hasBoosters
                    spacing: Theme.space

                    Booster { picture: "items/hint_reveal"; count: root.panel.revealCell; term: "reveal_cell" }
                    Booster { picture: "items/hint_clear"; count: root.panel.clearMistakes; term: "clear_mistakes" }
                    Booster { picture: "shop/skip"; count: root.panel.skip; term: "skip" }
                }

                Item { Layout.fillHeight: true }
            }
        }

        ColumnLayout {
            id: buttons

            // Clear of a banner at the bottom, or moved down with everything else for one at the top.
            readonly property real floor: 220 - root.panel.bannerInset + Display.bottomInset

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.between(root.height + 780, root.height - height - floor)
            width: 640
            visible: y + height < root.height
            spacing: 0

            BrassButton {
                enabled: root.panel.canCollect
                text: Terms.text("level_up/collect")
                icon: root.panel.needsVideo ? "video" : ""
                onClicked: root.panel.OnCollect()
            }

            TextButton { text: Terms.text("level_up/no_thanks"); onClicked: root.panel.NextLevel() }
        }

        CoinCounter {
            x: parent.width - width - Theme.margin
            y: root.inset + Theme.space
            counter: root.panel.coins
            onClicked: root.panel.GotoShop()
        }

        Confetti { id: confetti }
    }

    component Booster: RewardItem {
        property int count
        property string term

        visible: count > 0
        size: 160
        amount: count
        name: Terms.counted("amount/" + term, count)
    }
}
