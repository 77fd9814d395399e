import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A label that can be tapped, for links and for "No, thanks". On the desk, colour it Theme.paper.
Pressable {
    id: root

    property color color: Theme.action
    property int fontSize: Theme.fontBody
    property bool underline: true

    implicitWidth: Math.ceil(labelSize.advanceWidth) + 2 * Theme.space
    implicitHeight: Theme.touchSize
    Layout.fillWidth: true
    Layout.alignment: Qt.AlignCenter

    TextMetrics { id: labelSize; font: label.font; text: root.text }

    ControlLabel {
        id: label

        anchors.fill: parent
        anchors.margins: Theme.spaceSmall
        text: root.text
        color: root.color
        font.pixelSize: root.fontSize
        font.underline: root.underline
    }
}
