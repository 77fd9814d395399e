import QtQuick
import Pondrel.Framework

/// A blind that is drawn down over the screen.
PanelView {
    id: root

    required property TransactPanel panel

    interactable: false
    modal: panel.cover > 0

    Item {
        y: (root.panel.cover - 1) * height
        width: parent.width
        height: parent.height
        visible: root.modal

        DeskBackground {}

        Picture {
            anchors.centerIn: parent
            width: 320
            height: 320
            name: "logo"
        }
    }
}
