pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

/// Rises from the bottom with a button for each difficulty. A warning drops from the top when a puzzle is under way.
Item {
    id: root

    required property DifficultySelectionMenu menu
    property real openness: menu.shown ? 1 : 0

    anchors.fill: parent
    visible: openness > 0

    Behavior on openness { NumberAnimation { duration: root.menu.popInTime; easing.type: Easing.OutCubic } }

    Scrim { opacity: root.openness; onClicked: root.menu.Hide() }

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.openness * (height + Display.topInset + Theme.margin) - height
        width: Theme.dialogWidth
        height: warning.height + 2 * Theme.space
        visible: root.menu.warnsOfProgress
        color: Theme.brassLight

        RowLayout {
            id: warning

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spaceLarge
            spacing: Theme.space

            Icon { name: "info"; size: 72 }
            BodyText { text: Terms.text("main_menu/progress_warning") }
        }
    }

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - root.openness * (height - radius)
        width: 1080
        height: choices.height + 2 * Theme.spaceLarge + Display.bottomInset + radius
        radius: Theme.radiusLarge

        InputBlocker {}

        ColumnLayout {
            id: choices

            x: Theme.margin
            y: Theme.spaceLarge
            width: parent.width - 2 * Theme.margin
            spacing: Theme.space

            RowLayout {
                Heading { font.pixelSize: Theme.fontTitle; text: Terms.text("main_menu/choose_difficulty") }
                IconButton { icon: "close"; text: Terms.text("common/close"); onClicked: root.menu.Hide() }
            }

            Repeater {
                model: root.menu.buttons

                DifficultyButton { onClicked: root.menu.SelectDifficulty(difficulty) }
            }
        }

        InputBlocker { visible: !root.menu.interactable }
    }

    QuestionOverlay {
        shown: root.menu.confirmingInsane
        closable: true
        title: Terms.text("main_menu/insane/title")
        text: Terms.text("main_menu/insane/text")
        acceptText: Terms.text("main_menu/insane/yes")
        declineText: Terms.text("main_menu/insane/no")
        onAccepted: root.menu.AnswerInsane(true)
        onDeclined: root.menu.AnswerInsane(false)
    }
}
