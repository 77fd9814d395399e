import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// Congratulates the player on the last picture of an event.
Scrim {
    id: root

    signal closed

    Component.onCompleted: confetti.burst()

    DialogCard {
        title: Terms.text("events/complete_title")

        Item {
            Layout.fillWidth: true
            implicitHeight: 440

            Sunburst { anchors.centerIn: parent; size: 480 }
            HoppingPicture { anchors.centerIn: parent; anchors.verticalCenterOffset: 10; width: 280; height: 280; name: "items/star" }
        }

        DialogText { text: Terms.text("events/complete_text") }
        BrassButton { text: Terms.text("events/get_reward"); onClicked: root.closed() }
    }

    Confetti { id: confetti }
}
