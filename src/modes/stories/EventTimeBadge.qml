import QtQuick
import Pondrel.Framework

/// A pill with the time that is left, which turns red once that is `over`.
Rectangle {
    id: root

    property alias text: label.text
    property bool over: false

    implicitWidth: Math.max(312, label.implicitWidth + (over ? 150 : 110))
    implicitHeight: 76
    radius: height / 2
    color: over ? Theme.eventOver : Theme.eventRunning

    Row {
        anchors.centerIn: parent
        spacing: 12

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 44 }
        BodyText { id: label; objectName: "eventTime"; font.bold: true; font.pixelSize: Theme.fontClue }
    }
}
