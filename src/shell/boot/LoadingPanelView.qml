import QtQuick
import Pondrel.Framework
import Pondrel.Shell

PanelView {
    id: root

    required property LoadingPanel panel

    interactable: false

    Scrim {
        opacity: root.panel.showLoading ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: 200 } }

        Spinner { anchors.centerIn: parent; size: 180; visible: root.panel.showLoading }
    }
}
