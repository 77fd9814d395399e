import QtQuick
import Pondrel.Framework

/// How many of something the player holds: an `icon` and a `value` on a pill. With `plus` it is a button.
/// `text` says what is counted ("Coins") and is the accessible name; the number is a text of its own.
Item {
    id: root

    property string icon: "items/coin"
    property var value: 0  ///< A number, or ready text such as "3/5".
    property string text
    property bool plus: false
    property bool dark: true  ///< False when it stands on paper.
    readonly property alias iconItem: symbol  ///< Where flying rewards land.

    signal clicked

    /// Draws the eye to a change.
    function bump() {
        bounce.restart();
    }

    implicitWidth: symbol.size + Math.max(64, number.implicitWidth) + (plus ? 104 : 44)
    implicitHeight: Theme.touchSize

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        x: symbol.size / 4
        width: parent.width - x
        height: 76
        radius: height / 2
        color: root.dark ? Theme.deskDark : Theme.paperTinted
        border.width: Theme.stroke
        border.color: root.dark ? Theme.deskLight : Theme.paperDark
    }

    Icon {
        id: symbol

        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 92
        color: Theme.brass

        SequentialAnimation {
            id: bounce

            NumberAnimation { target: symbol; property: "scale"; to: 1.25; duration: Theme.durationFast }
            NumberAnimation { target: symbol; property: "scale"; to: 1; duration: Theme.duration }
        }
    }

    BodyText {
        id: number

        anchors.verticalCenter: parent.verticalCenter
        x: symbol.size + (root.width - symbol.size - (root.plus ? 76 : 20) - width) / 2
        text: root.value
        color: root.dark ? Theme.paper : Theme.ink
        font.pixelSize: Theme.fontButton
        font.bold: true

        Accessible.description: root.text
    }

    Pressable {
        id: button

        anchors.fill: parent
        visible: root.plus
        text: root.text
        pressedScale: 1
        onClicked: root.clicked()

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            x: parent.width - width - 9
            width: 58
            height: width
            radius: width / 2
            color: button.pressed ? Theme.actionDark : Theme.action

            Icon { anchors.centerIn: parent; name: "plus"; size: 40; color: Theme.paperLight }
        }
    }
}
