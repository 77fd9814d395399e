import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// A chapter's picture, under a veil until it can be played.
Pressable {
    id: root

    required property var chapter
    required property Item keysEntry
    property bool pointedAt: false
    property int arrivingKeys: 0
    readonly property bool unpaid: chapter.status === "unpaid"
    readonly property bool open: chapter.status === "open"
    readonly property string keysText: Math.round(chapter.keys - flight.stillFlying) + "/" + chapter.price

    text: Terms.text(chapter.titleTerm)
    pressedScale: open ? 0.96 : 1
    Accessible.description: unpaid ? keysText : Terms.text("chapters/state/" + chapter.status)

    Rectangle {
        id: frame

        width: parent.width
        height: parent.height - label.height
        radius: Theme.radiusSmall
        color: root.open ? Theme.brass : Theme.paperDark

        Picture {
            id: picture

            anchors.fill: parent
            anchors.margins: Theme.lip
            name: root.chapter.picture
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            clip: true
        }

        Rectangle {
            anchors.fill: picture
            visible: root.unpaid || root.chapter.status === "waiting"
            color: Theme.withAlpha(Theme.deskDark, 0.62)

            Icon { anchors.centerIn: parent; visible: !root.unpaid; name: "lock"; size: 110; color: Theme.paper }
        }

        Column {
            anchors.centerIn: parent
            visible: root.unpaid

            Icon { id: key; anchors.horizontalCenter: parent.horizontalCenter; name: "items/key"; size: 128 }
            Heading { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.paper; text: root.keysText }
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.open ? Theme.spaceLarge : Theme.space
            width: root.open ? 124 : 84
            height: width
            radius: width / 2
            visible: root.open || root.chapter.status === "completed"
            color: root.open ? Theme.brass : Theme.check
            border.width: Theme.lip
            border.color: Theme.paperLight

            Icon {
                anchors.centerIn: parent
                name: root.open ? "play" : "check"
                size: parent.width * 0.55
                color: root.open ? Theme.ink : Theme.paperLight
            }

            BlockPuzzleTutorialHand { x: parent.width * 0.7; y: parent.height * 0.7; visible: root.pointedAt }
        }
    }

    Caption {
        id: label

        anchors.bottom: parent.bottom
        width: parent.width
        height: 64
        fit: true
        horizontalAlignment: Text.AlignHCenter
        font.bold: root.open
        color: root.open ? Theme.ink : Theme.inkSoft
        text: root.text
    }

    BlockPuzzleAnimationKeys { id: flight; count: root.arrivingKeys; entry: root.keysEntry; landing: key }
}
