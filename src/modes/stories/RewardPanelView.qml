import QtQuick
import Pondrel.Framework

/// The label on a picture's mount: what completing it brings, or that this has been received.
Card {
    id: root

    required property var picture
    readonly property bool received: picture.complete

    width: row.width + 2 * Theme.space + Theme.spaceSmall
    height: 92
    radius: height / 2
    elevation: 12
    color: received ? Theme.checkLight : Theme.brassLight
    border.width: 4
    border.color: Theme.paperLight

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceSmall

        Label { text: root.received ? Terms.text("events/reward_received") : Terms.text("events/reward") + ":" }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.received ? "check" : root.picture.rewardIcon
            size: root.received ? 44 : 68
            color: Theme.check
        }

        Label { visible: !root.received; text: "x" + root.picture.rewardAmount }
    }

    component Label: BodyText {
        anchors.verticalCenter: parent.verticalCenter
        font.bold: true
    }
}
