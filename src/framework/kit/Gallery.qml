import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Every part of the kit on one scrolling page, for whoever builds a screen or changes the theme.
Item {
    id: root

    readonly property var icons: [
        "back", "forward", "chevron_down", "close", "check", "cross", "plus", "play", "pause", "restart", "skip",
        "home", "settings", "lock", "unlock", "info", "help", "video", "clock", "calendar", "star", "heart",
        "heart_empty", "magnifier", "eraser", "pencil", "bulb", "book", "folder", "map", "grid", "sound_on",
        "sound_off", "globe", "shield", "mail", "document", "trash", "bell", "wifi_off", "download", "trophy",
        "crown", "cart", "gift", "phone", "link"
    ]
    readonly property var items: ["coin", "key", "heart", "hint_reveal", "hint_clear", "star", "trophy", "gift", "hand"]
    property bool switchedOn: true
    property bool dialogOpen: false

    signal backClicked

    component Sheet: Card {
        default property alias content: column.data

        implicitHeight: column.implicitHeight + 2 * column.y
        Layout.fillWidth: true

        ColumnLayout { id: column; x: 40; y: 36; width: parent.width - 2 * x; spacing: Theme.spaceSmall }
    }

    implicitWidth: 1080
    implicitHeight: 1920

    DeskBackground {}

    ScreenHeader {
        id: header

        title: "Gallery"
        onBackClicked: root.backClicked()

        Counter { text: "Coins"; value: 1250; plus: true; onClicked: bump() }
    }

    ScrollArea {
        anchors.fill: parent
        anchors.topMargin: header.height
        contentHeight: page.height + Theme.margin

        ColumnLayout {
            id: page

            x: Theme.margin
            width: parent.width - 2 * x
            spacing: Theme.space

            Item {
                implicitHeight: 560
                Layout.fillWidth: true

                Sunburst { anchors.centerIn: logo; size: 600 }
                Picture { id: logo; y: 90; width: parent.width; height: 320; name: "logo" }
                Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 400; text: "Case closed!" }
            }

            PrimaryButton { text: "Dialog"; icon: "play"; detail: "Level 12"; onClicked: root.dialogOpen = true }

            RowLayout {
                spacing: Theme.space

                BrassButton { text: "Confetti"; icon: "items/gift"; onClicked: confetti.burst() }
                SecondaryButton { text: "Restart"; icon: "restart" }
                PrimaryButton { text: "Locked"; icon: "lock"; enabled: false }
            }

            RowLayout {
                spacing: Theme.space

                IconButton { text: "Settings"; icon: "settings" }
                IconButton { text: "Pause"; icon: "pause"; color: Theme.deskLight }
                IconButton { text: "Hint"; icon: "bulb"; color: Theme.brass; Badge { x: 72; y: -12; text: "3" } }
                Counter { text: "Keys"; icon: "items/key"; value: "3/5" }
                Badge { text: "New"; color: Theme.brass }
                Spinner { size: 80; running: root.switchedOn }
            }

            PageDots { count: 4; current: root.switchedOn ? 1 : 2 }

            ProgressBar { text: "Chapter"; dark: true; value: root.switchedOn ? 0.6 : 0.9 }

            Sheet {
                Heading { text: "The night train" }
                StoryText { text: "Four passengers left the dining car before the lights went out." }
                BodyText { text: "Хлеб Миры достали из печи на 10 минут раньше ржаного." }
                Caption { text: "Tap a clue to tick it off." }
                Divider { ornament: true }

                ListRow {
                    icon: "sound_on"
                    title: "Sound"

                    Toggle { text: "Sound"; checked: root.switchedOn; onToggled: root.switchedOn = !checked }
                }

                ListRow { icon: "globe"; title: "Language"; value: "English" }
                ListRow { icon: "trash"; iconColor: Theme.cross; title: "Delete data"; detail: "Cannot be undone" }
                CheckBox { text: "Tick clues"; checked: root.switchedOn; onToggled: root.switchedOn = !checked }
                ProgressBar { text: "Level"; value: 0.3; fillColor: Theme.action }
            }

            Sheet {
                Flow {
                    spacing: 22
                    Layout.fillWidth: true

                    Repeater {
                        model: root.icons

                        Icon { required property string modelData; name: modelData; size: 60; color: Theme.desk }
                    }
                }

                Divider {}

                Row {
                    Repeater {
                        model: root.items

                        Icon { required property string modelData; name: "items/" + modelData; size: 100 }
                    }
                }
            }

            Item {
                implicitHeight: 420
                Layout.fillWidth: true

                PaperBackground {}

                ScreenHeader {
                    title: "Ежедневная головоломка"
                    subtitle: "On paper"
                    dark: false

                    Counter { text: "Lives"; icon: "items/heart"; value: 3; dark: false }
                }

                SecondaryButton { x: Theme.margin; y: 220; width: 480; text: "Восстановить покупки"; icon: "cart" }
                Toggle { x: 600; y: 230; text: "Opposite"; checked: !root.switchedOn }
            }
        }
    }

    Scrim {
        visible: root.dialogOpen
        onClicked: root.dialogOpen = false

        DialogCard {
            title: "A parcel for you"
            picture: "items/gift"
            closable: true
            onCloseClicked: root.dialogOpen = false

            BodyText {
                text: "Five cases solved in a row. The client has sent a little something."
                horizontalAlignment: Text.AlignHCenter
            }

            BrassButton { text: "Double it"; icon: "video"; onClicked: confetti.burst() }
            PrimaryButton { text: Terms.text("common/continue"); onClicked: root.dialogOpen = false }
            TextButton { text: Terms.text("common/cancel"); onClicked: root.dialogOpen = false }
        }
    }

    Confetti { id: confetti }
}
