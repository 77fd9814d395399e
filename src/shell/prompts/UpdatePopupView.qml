import QtQuick
import Pondrel.Framework
import Pondrel.Shell

DialogView {
    id: root

    required property UpdatePopup panel

    interactable: panel.interactable

    DialogCard {
        title: Terms.text("update_popup/title")
        picture: "logo"
        closable: root.panel.closable
        onCloseClicked: root.panel.Hide()

        DialogText { text: Terms.text(root.panel.closable ? "update_popup/soft" : "update_popup/hard") }

        PrimaryButton {
            icon: "download"
            text: Terms.text("update_popup/update")
            onClicked: root.panel.GotoStore()
        }
    }
}
