import QtQuick
import Pondrel.Framework

DialogView {
    id: root

    required property ConfirmPopupPanel panel

    interactable: panel.interactable

    DialogCard {
        DialogText { text: root.panel.message }

        PrimaryButton {
            text: Terms.text(root.panel.buttonTerm || "common/continue")
            onClicked: root.panel.OnClick()
        }
    }
}
