import QtQuick
import Pondrel.Framework

PanelView {
    interactable: false

    Scrim {}

    Spinner {
        id: spinner

        anchors.centerIn: parent
        size: 180
        running: false

        Timer {
            interval: 100
            repeat: true
            running: true
            onTriggered: spinner.rotation += 30
        }
    }
}
