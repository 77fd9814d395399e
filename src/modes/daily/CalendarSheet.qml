pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// One month. It is as tall as six weeks whatever the month, so that its buttons stay under the finger.
Card {
    id: root

    required property CalendarMenu calendar
    readonly property real cell: (width - 2 * Theme.space) / 7

    implicitHeight: days.y + 6 * 118 + Theme.space

    Rectangle {
        id: head

        width: parent.width
        height: 164
        radius: root.radius
        color: Theme.cross

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }

        Repeater {
            model: [0.24, 0.76]

            Rectangle {
                required property real modelData

                x: head.width * modelData - width / 2
                y: -26
                width: 24
                height: 60
                radius: 12
                color: Theme.brass
                border.width: Theme.stroke
                border.color: Theme.brassDark
            }
        }

        Heading {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: Theme.spaceTiny
            text: Terms.text(root.calendar.monthTerm) + " " + root.calendar.year
            color: Theme.paperLight
            font.pixelSize: Theme.fontTitle
        }

        MonthButton { x: Theme.space; previous: true; enabled: root.calendar.canGoBack; badge: root.calendar.prevBadge }

        MonthButton {
            x: parent.width - width - Theme.space
            previous: false
            enabled: root.calendar.canGoForward
            badge: root.calendar.nextBadge
        }
    }

    Row {
        x: Theme.space
        y: head.height + Theme.spaceSmall

        Repeater {
            model: Terms.text("daily_challenges/weekdays").split(" ")

            Caption {
                required property string modelData

                width: root.cell
                text: modelData
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Grid {
        id: days

        x: Theme.space
        y: head.height + 76
        columns: 7

        Repeater {
            model: root.calendar.days

            Item {
                id: cell

                required property int day
                required property bool enabledForPlay
                required property bool completed
                readonly property bool current: day === root.calendar.selectedDay

                width: root.cell
                height: 118

                Pressable {
                    anchors.fill: parent
                    visible: cell.day > 0
                    enabled: cell.enabledForPlay
                    opacity: 1
                    text: Terms.filled(root.calendar.monthTerm + "/date", cell.day)
                    Accessible.description: cell.completed ? Terms.text("daily_challenges/solved") : ""
                    Accessible.selected: cell.current
                    onClicked: root.calendar.OnSelectDay(cell.day)

                    Rectangle {
                        anchors.centerIn: parent
                        width: 108
                        height: width
                        radius: width / 2
                        visible: cell.current
                        color: Theme.brassLight
                        border.width: 6
                        border.color: Theme.brass
                    }

                    ControlLabel {
                        anchors.centerIn: parent
                        visible: !cell.completed
                        text: cell.day
                        color: cell.enabledForPlay ? Theme.dayEnabled : Theme.dayDisabled
                        font.bold: cell.enabledForPlay
                        font.pixelSize: Theme.fontButton
                    }

                    Medal { anchors.centerIn: parent; width: 88; visible: cell.completed; color: Theme.check; icon: "check" }
                }
            }
        }
    }

    component MonthButton: IconButton {
        id: button

        required property bool previous
        property bool badge

        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: Theme.spaceTiny
        flat: true
        opacity: enabled ? 1 : 0.15
        icon: previous ? "back" : "forward"
        iconColor: Theme.paperLight
        sound: "page"
        text: Terms.text(previous ? "daily_challenges/previous_month" : "daily_challenges/next_month")
        onClicked: root.calendar.SwitchMonth(previous)

        Badge { x: parent.width - width; visible: button.badge; color: Theme.brass }
    }
}
