import QtQuick
import Pondrel.Framework
import Pondrel.Shell

PanelView {
    id: root

    required property ToSDialog dialog

    interactable: dialog.interactable

    Scrim {}

    DialogCard {
        title: Terms.text("terms/title")

        DialogText {
            textFormat: Text.StyledText
            text: Terms.text("terms/text").replace("@@@", "terms").replace("@@@", "policy")

            MouseArea {
                anchors.fill: parent
                onClicked: mouse => root.dialog.OpenLink(parent.linkAt(mouse.x, mouse.y))
            }
        }

        PrimaryButton { text: Terms.text("terms/accept"); onClicked: root.dialog.AcceptTermsOfService() }
    }
}
