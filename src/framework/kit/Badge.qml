import QtQuick
import Pondrel.Framework

/// A small pill with a count, a word or an `icon`; with none of them, a dot that asks for attention.
Rectangle {
    id: root

    property string text
    property string icon
    property color textColor: color.hslLightness > 0.5 ? Theme.ink : Theme.paperLight

    implicitHeight: text !== "" || icon !== "" ? 58 : 34
    implicitWidth: Math.max(implicitHeight, text !== "" ? row.width + 36 : 0)
    radius: height / 2
    color: Theme.cross
    border.width: 4
    border.color: Theme.paper

    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text === ""

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceTiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: root.icon
            size: 34
            color: root.textColor
        }

        ControlLabel { visible: text !== ""; text: root.text; color: root.textColor; font.pixelSize: Theme.fontCaption }
    }
}
