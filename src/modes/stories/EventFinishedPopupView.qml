import QtQuick
import Pondrel.Framework
import Pondrel.Modes

DialogView {
    id: root

    required property EventFinishedPopup panel

    interactable: panel.interactable

    TimeOverCard {
        extension: root.panel.extension
        onExtendClicked: root.panel.ExtendEvent()
        onCloseClicked: root.panel.Close()

        SecondaryButton {
            enabled: root.panel.canStartNextEvent
            icon: "video"
            text: Terms.text("events/start_next")
            onClicked: root.panel.StartNextEvent()
        }
    }
}
