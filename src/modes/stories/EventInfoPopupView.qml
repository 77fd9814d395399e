pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Modes

DialogView {
    id: root

    required property EventInfoPopup panel

    interactable: panel.interactable

    PagedDialogCard {
        dialog: root.panel
        title: Terms.text("events/title")
        subtitle: EventTimeBadge { text: root.panel.clock.text }
        lastButtonText: Terms.text("events/go_to_event")
        onLastButtonClicked: root.panel.GotoSceneDetectiveStories()
        onCloseClicked: root.panel.Close()

        pages: [
            InfoPage {
                index: 0
                text: Terms.text("events/info_star")

                Sunburst { anchors.centerIn: parent; size: 520 }
                HoppingPicture { anchors.centerIn: parent; anchors.verticalCenterOffset: 10; width: 310; height: 310; name: "items/star" }
            },
            InfoPage {
                index: 1
                text: Terms.text("events/info_picture")

                OpeningPicture { anchors.centerIn: parent; picture: root.panel.picture; side: 440 }
            },
            InfoPage {
                index: 2
                text: Terms.text("events/info_clock")

                Picture { anchors.fill: parent; name: "events/watch" }
                Hand { name: "events/watch_hour"; period: 5000 }
                Hand { name: "events/watch_minute"; period: 2500 }
            }
        ]
    }

    // Drawn about the middle of its own square, which is laid on the dial.
    component Hand: Picture {
        id: hand

        required property int period

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 320
        height: width

        NumberAnimation on rotation { running: hand.visible; loops: Animation.Infinite; from: 0; to: 360; duration: hand.period }
    }
}
