import QtQuick
import Pondrel.Framework
import Pondrel.Economy

ScreenView {
    id: root

    required property ShopScreen panel
    // The linter knows no list of objects.
    readonly property bool stocked: Array.from(panel.items).some(item => item.shown) // qmllint disable type

    interactable: panel.interactable

    DeskBackground {}

    ScreenHeader {
        id: header

        title: Terms.text("shop/title")
        onBackClicked: root.panel.Back()

        CoinCounter { counter: root.panel.coins; plus: false }
    }

    ScrollArea {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Display.bottomInset
        width: parent.width

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 2 * Theme.margin, 1100)
            bottomPadding: Theme.margin
            spacing: Theme.space

            Picture { width: parent.width; height: width * 0.15; name: "shop/awning" }

            Caption {
                width: parent.width
                text: Terms.text(root.stocked ? "shop/subtitle" : "shop/sold_out")
                color: Theme.paperSoft
                horizontalAlignment: Text.AlignHCenter
            }

            Column {
                id: shelf

                width: parent.width
                spacing: Theme.space

                Repeater {
                    // The linter knows no list of objects.
                    model: root.panel.items // qmllint disable type

                    ShopItemCard {
                        required property ShopItemStore modelData

                        width: shelf.width
                        item: modelData
                    }
                }
            }
        }
    }
}
