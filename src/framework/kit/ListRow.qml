import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A line of a menu on paper: `icon`, `title` and `detail`, then a `value` and chevron, or the child item given.
/// A row holding a Toggle or CheckBox passes its taps on to it, so give that control its own `text`.
Pressable {
    id: root

    property string icon
    property string title: text
    property string detail
    property string value
    property color color: Theme.ink
    property color iconColor: Theme.action
    property bool chevron: slot.children.length === 0
    property bool divider: true
    default property alias trailing: slot.data
    readonly property Checkable control: slot.children.length === 1 ? slot.children[0] as Checkable : null

    implicitWidth: 800
    implicitHeight: Math.max(Theme.buttonHeight, labels.implicitHeight + 2 * Theme.spaceSmall)
    pressedScale: 1
    Layout.fillWidth: true

    Accessible.name: title
    Accessible.description: value || detail
    Accessible.ignored: control !== null

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: -Theme.spaceSmall
        anchors.rightMargin: -Theme.spaceSmall
        visible: root.pressed
        radius: Theme.radiusSmall
        color: Theme.paperTinted
    }

    // Lies over the row's own area, so that only the control sounds.
    MouseArea {
        anchors.fill: parent
        visible: root.control !== null
        onClicked: root.control.press()
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.space

        Rectangle {
            implicitWidth: 84
            implicitHeight: 84
            visible: root.icon !== ""
            radius: 24
            color: Theme.withAlpha(root.iconColor, 0.12)

            Icon { anchors.centerIn: parent; name: root.icon; color: root.iconColor }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                id: labels

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width

                BodyText { width: parent.width; text: root.title; color: root.color; Accessible.ignored: true }
                Caption { width: parent.width; text: root.detail; visible: text !== "" }
            }
        }

        Caption {
            visible: text !== ""
            text: root.value
            horizontalAlignment: Text.AlignRight
            Layout.fillWidth: false
            Layout.maximumWidth: root.width * 0.4
        }

        Row { id: slot; visible: children.length > 0; spacing: Theme.spaceSmall }

        Icon { visible: root.chevron; name: "forward"; size: 40; color: Theme.inkFaint }
    }

    Divider { anchors.bottom: parent.bottom; width: parent.width; visible: root.divider }
}
