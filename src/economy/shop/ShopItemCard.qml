import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy

/// A pack of coins: its picture, its quantity and the button that buys it.
Item {
    id: root

    required property ShopItemStore item
    readonly property string name: Terms.text(item.nameTerm)

    visible: item.shown
    height: card.height + item.paddingTop

    Card {
        id: card

        anchors.bottom: parent.bottom
        width: parent.width
        height: 248
        color: root.item.free ? Theme.actionLight : Theme.paper
        border.width: root.item.badgeTerm !== "" ? 6 : 0
        border.color: Theme.brass

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.spaceSmall
            anchors.rightMargin: Theme.space
            spacing: Theme.spaceSmall

            Picture { implicitWidth: 260; implicitHeight: 208; name: root.item.picture }

            ColumnLayout {
                spacing: 0

                Heading { text: root.item.quantity; font.pixelSize: 80 }
                Caption { text: root.name }
            }

            LabelButton {
                objectName: root.item.nameTerm
                Layout.fillWidth: false
                Layout.preferredWidth: 330
                enabled: root.item.interactable
                text: root.item.free ? Terms.text("shop/free") : root.item.price
                icon: root.item.free ? "video" : ""
                padding: Theme.spaceSmall
                color: root.item.free ? Theme.action : Theme.brass
                textColor: root.item.free ? Theme.paperLight : Theme.ink
                onClicked: root.item.OnClick()

                Accessible.description: root.name
            }
        }

        Badge {
            x: parent.width - width - Theme.spaceLarge
            y: -height / 2 + Theme.stroke
            visible: text !== ""
            text: Terms.text(root.item.badgeTerm)
        }
    }
}
