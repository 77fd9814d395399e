import QtQuick
import Pondrel.Framework

DialogView {
    id: root

    required property ConfirmPopupPanel panel

    interactable: panel.interactable

    DialogCard {
        BodyText {
            horizontalAlignment: Text.AlignHCenter
            text: root.panel.message
        }

        PrimaryButton {
            text: Terms.text(root.panel.buttonTerm || "common/continue")
            onClicked: root.panel.OnClick()
        }
    }
}
