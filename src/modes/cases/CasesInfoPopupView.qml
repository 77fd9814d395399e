import QtQuick
import Pondrel.Framework
import Pondrel.Modes

DialogView {
    id: root

    required property CasesInfoPopup panel

    interactable: panel.interactable

    DialogCard {
        title: Terms.text(root.panel.offer ? "cases/offer_title" : "cases/new_cases_started_title")
        closable: true
        onCloseClicked: root.panel.Close()

        CasesCover {}

        DialogText {
            text: Terms.text(root.panel.offer ? "shop/cases_new_levels" : "cases/new_cases_started_description")
        }

        PrimaryButton {
            icon: "magnifier"
            text: Terms.text("cases/investigate")
            onClicked: root.panel.GotoSceneCases()
        }
    }
}
