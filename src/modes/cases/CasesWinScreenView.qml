import QtQuick
import Pondrel.Framework
import Pondrel.Modes

ScreenView {
    id: root

    required property CasesWinScreen panel

    interactable: panel.interactable

    Loader {
        anchors.fill: parent
        active: root.panel.shown

        sourceComponent: CasesLampStage {
            id: stage

            title: Terms.text("cases/clue_found")
            caption: Terms.text(root.panel.picture.captionTerm)
            onContinued: root.panel.GoToCases()

            Picture {
                anchors.centerIn: parent
                width: 620
                height: width
                rotation: -4 - 6 * stage.landing
                name: root.panel.picture.art
            }
        }

        onLoaded: confetti.burst()
    }

    Confetti { id: confetti }
}
