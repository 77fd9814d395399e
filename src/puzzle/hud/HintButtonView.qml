import QtQuick
import Pondrel.Economy
import Pondrel.Framework
import Pondrel.Puzzle

/// A hint, with how many are held or what the next one costs on its corner.
Pressable {
    id: root

    required property HintButton hint
    property alias picture: symbol.name
    property bool on: false

    visible: hint.visible
    implicitWidth: 136
    implicitHeight: 136

    Accessible.description: hint.count

    ButtonFace {
        anchors.fill: parent
        radius: 36
        color: root.on ? Theme.brassLight : Theme.paperLight
        edgeColor: root.on ? Theme.brassDark : Theme.paperDark
        outlined: true
        down: root.pressed || root.on

        Icon { id: symbol; anchors.centerIn: parent; size: 96 }
    }

    Item {
        x: parent.width - 16
        y: 8
        opacity: root.on ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: Theme.duration } }

        Badge {
            anchors.centerIn: parent
            visible: root.hint.count > 0 || !root.hint.forCoins
            color: root.hint.count > 0 ? Theme.hint : Theme.action
            text: root.hint.count > 0 ? root.hint.count : ""
            icon: root.hint.count > 0 ? "" : "video"
        }
    }

    ShopBoosterPrice {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height * 0.6
        visible: root.hint.forCoins
        price: root.hint.price
    }
}
