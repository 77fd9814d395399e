import QtQuick
import Pondrel.Framework

DialogView {
    id: root

    required property DialoguePopupPanel panel

    interactable: panel.interactable

    DialogCard {
        DialogText { text: root.panel.message }

        PrimaryButton {
            text: Terms.text(root.panel.confirmTerm || "common/yes")
            onClicked: root.panel.OnConfirmButtonClick()
        }

        SecondaryButton {
            text: Terms.text(root.panel.declineTerm || "common/cancel")
            onClicked: root.panel.OnDeclineButtonClick()
        }
    }
}
