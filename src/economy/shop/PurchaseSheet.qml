import QtQuick
import Pondrel.Framework
import Pondrel.Economy

/// The stand-in store's question.
Item {
    id: root

    required property PurchaseSheetPresenter order

    anchors.fill: parent

    InputBlocker {}
    Scrim { anchors.fill: parent }

    DialogCard {
        title: Terms.text("store/title")
        picture: "shop/coins_3"

        Heading { text: Terms.text(root.order.nameTerm); horizontalAlignment: Text.AlignHCenter }
        Caption { text: Terms.filled("store/price", root.order.price); horizontalAlignment: Text.AlignHCenter }
        BodyText { text: Terms.text("store/no_charge"); horizontalAlignment: Text.AlignHCenter }
        PrimaryButton { text: Terms.text("store/confirm"); onClicked: root.order.Confirm() }
        SecondaryButton { text: Terms.text("common/cancel"); onClicked: root.order.Cancel() }
    }
}
