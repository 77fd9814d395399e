pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// A wall calendar lying on the desk.
Item {
    id: root

    required property DailyChallengesMenu menu
    readonly property CalendarMenu calendar: menu.calendar

    objectName: "dailyCalendar"
    anchors.fill: parent

    DeskBackground {}

    ScreenHeader {
        id: header

        title: Terms.text("daily_challenges/title")
        onBackClicked: root.menu.GotoSceneMainMenu()

        IconButton {
            icon: "info"
            color: Theme.deskLight
            text: Terms.text("events/how_it_works")
            onClicked: root.menu.ShowEventInfoDialog()
        }
    }

    ColumnLayout {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Display.bottomInset + Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080 - 2 * Theme.margin
        spacing: Theme.space

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Sunburst { anchors.centerIn: trophy; size: 1.5 * trophy.size; opacity: 0.6 }
            Icon { id: trophy; anchors.centerIn: parent; name: "items/trophy"; size: Math.min(380, 0.8 * parent.height) }
        }

        Counter {
            Layout.alignment: Qt.AlignCenter
            icon: "items/star"
            text: Terms.text("daily_challenges/days_solved")
            value: root.calendar.counter
        }

        CalendarSheet { Layout.fillWidth: true; Layout.topMargin: Theme.spaceSmall; calendar: root.calendar }

        PrimaryButton { icon: "play"; text: Terms.text("common/play"); onClicked: root.menu.OnPlayLevel() }
    }
}
