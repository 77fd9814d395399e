import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

ScreenView {
    id: root

    required property MainMenuScreen panel

    interactable: panel.interactable

    DeskBackground {}

    // Until the modes have loaded there is nothing to lay out.
    Loader {
        anchors.fill: parent
        active: root.panel.ready
        sourceComponent: MainMenuContent { menu: root.panel }
    }
}
