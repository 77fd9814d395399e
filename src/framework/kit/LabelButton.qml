import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// What the three big buttons share: a label, an optional `icon` before it and a `detail` line below it.
/// Fills the width of a layout unless told otherwise.
Pressable {
    id: root

    property string icon
    property string detail
    property color color: Theme.action
    property color edgeColor: Qt.darker(color, 1.5)
    property color textColor: Theme.paperLight
    property int fontSize: Theme.fontButton
    property real padding: Theme.space
    property alias outlined: face.outlined

    implicitWidth: Math.max(280, row.implicitWidth + 2 * padding)
    implicitHeight: Theme.buttonHeight + (detail !== "" ? 28 : 0)
    pressedScale: 0.985
    Layout.fillWidth: true
    Layout.alignment: Qt.AlignCenter

    Accessible.description: detail

    // Measured apart from the labels, whose own widths change as they shrink.
    TextMetrics { id: labelSize; font: label.font; text: root.text }
    TextMetrics { id: detailSize; font: detailLabel.font; text: root.detail }

    ButtonFace {
        id: face

        anchors.fill: parent
        color: root.color
        edgeColor: root.edgeColor
        down: root.pressed

        Item {
            id: row

            readonly property real indent: root.icon !== "" ? symbol.size + Theme.spaceSmall : 0

            anchors.centerIn: parent
            implicitWidth: indent + Math.ceil(Math.max(labelSize.advanceWidth, detailSize.advanceWidth)) + 4
            width: Math.min(implicitWidth, root.width - 2 * root.padding)
            height: parent.height

            Icon {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                name: root.icon
                size: Math.round(root.fontSize * 1.25)
                color: root.textColor
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                x: row.indent
                width: row.width - x
                spacing: -4

                ControlLabel {
                    id: label

                    width: parent.width
                    text: root.text
                    color: root.textColor
                    font.pixelSize: root.fontSize
                }

                ControlLabel {
                    id: detailLabel

                    width: parent.width
                    visible: text !== ""
                    text: root.detail
                    color: root.textColor
                    font.pixelSize: Theme.fontCaption
                    font.bold: false
                }
            }
        }
    }
}
