import QtQuick
import Pondrel.Framework

/// Dims its parent and keeps all input from what lies behind.
Rectangle {
    id: root

    signal clicked

    anchors.fill: parent
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onClicked: root.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
