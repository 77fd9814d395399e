import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy

DialogView {
    id: root

    required property BlockPuzzleCollectExtraPopup panel

    interactable: panel.interactable

    DialogCard {
        title: Terms.text("level_up/extra_title")

        BodyText { text: Terms.text("level_up/extra_text"); horizontalAlignment: Text.AlignHCenter }

        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spaceLarge

            RewardItem {
                visible: root.panel.extraKeys > 0
                picture: "items/key"
                amount: root.panel.extraKeys
                name: Terms.counted("amount/keys", root.panel.extraKeys)
            }

            RewardItem {
                visible: root.panel.extraCoins > 0
                picture: "shop/coins_2"
                amount: root.panel.extraCoins
                name: Terms.counted("amount/coins", root.panel.extraCoins)
            }
        }

        BrassButton {
            enabled: root.panel.canCollect
            text: Terms.text("level_up/collect")
            icon: "video"
            onClicked: root.panel.OnCollect()
        }

        // Keeps the place of the button, so that the card does not jump when it appears.
        Item {
            Layout.fillWidth: true
            implicitHeight: Theme.touchSize
            opacity: root.panel.canDecline ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: 500 } }

            TextButton {
                anchors.fill: parent
                visible: root.panel.canDecline
                text: Terms.text("level_up/no_thanks")
                onClicked: root.panel.Hide()
            }
        }
    }

    CoinCounter {
        x: parent.width - width - Theme.margin
        y: Display.topInset + Theme.space
        counter: root.panel.coins
        onClicked: root.panel.GotoShop()
    }
}
