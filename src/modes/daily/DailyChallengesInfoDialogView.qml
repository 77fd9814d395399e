import QtQuick
import Pondrel.Framework
import Pondrel.Modes

DialogView {
    id: root

    required property DailyChallengesInfoDialog panel

    interactable: panel.interactable

    PagedDialogCard {
        id: card

        dialog: root.panel
        title: Terms.text("daily_challenges/title")
        lastButtonText: Terms.text("daily_challenges/go_to_calendar")
        onLastButtonClicked: root.panel.GoToDailyChallenges()
        onCloseClicked: root.panel.Close()

        pages: [
            InfoPage {
                index: 0
                text: Terms.text("daily_challenges/info_calendar")

                HoppingPicture { anchors.centerIn: parent; anchors.verticalCenterOffset: 24; width: 420; height: 420; name: "events/calendar" }
            },
            InfoPage {
                index: 1
                text: Terms.text("daily_challenges/info_days")

                PassingDays { anchors.centerIn: parent; running: card.page === 1 }
            },
            InfoPage {
                index: 2
                text: Terms.text("daily_challenges/info_badge")

                TurningRays { width: parent.width }
                Icon { anchors.centerIn: parent; name: "items/trophy"; size: 300 }
            }
        ]
    }
}
