import QtQuick
import Pondrel.Framework

/// Swallows whatever would reach the items below it.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onWheel: wheel => wheel.accepted = true
}
