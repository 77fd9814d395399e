import QtQuick
import QtQuick.Layouts

DialogView {
    id: root

    required property ConfirmPopupPanel panel

    interactable: panel.interactable

    DialogCard {
        BodyText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.panel.message
        }

        PrimaryButton {
            Layout.fillWidth: true
            text: Terms.text(root.panel.buttonTerm || "common/continue")
            onClicked: root.panel.OnClick()
        }
    }
}
