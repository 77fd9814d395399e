import QtQuick
import Pondrel.Framework

PanelView {
    id: root

    required property NotificationPopupPanel panel

    interactable: false
    modal: false

    UIPanelAnimator {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.topInset + Theme.margin
        width: Theme.dialogWidth
        height: message.height + 2 * Theme.spaceLarge
        showConfig.align: Qt.AlignTop
        hideConfig.align: Qt.AlignTop

        Card { anchors.fill: parent }

        BodyText {
            id: message

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceLarge
            horizontalAlignment: Text.AlignHCenter
            text: root.panel.message
        }
    }
}
