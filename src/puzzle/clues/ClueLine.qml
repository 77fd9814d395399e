import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// One clue: its number, which turns into a tick, and its text. The whole line takes the tap.
Item {
    id: root

    required property ClueEntry entry
    readonly property string text: Terms.text(entry.term)

    visible: entry.visible
    implicitHeight: Math.max(disc.height, label.height) + 2 * 14

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: -Theme.spaceSmall
        anchors.rightMargin: -Theme.spaceTiny
        radius: Theme.radiusSmall
        color: Theme.brassLight
        opacity: root.entry.underlined ? 0.7 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.duration } }
    }

    Rectangle {
        id: disc

        y: 14
        width: 54
        height: width
        radius: root.entry.checkable ? Theme.radiusSmall : width / 2
        color: root.entry.checked ? Theme.check : root.entry.extra ? Theme.brassLight : Theme.paperLight
        border.width: root.entry.checked || !root.entry.checkable ? 0 : Theme.stroke
        border.color: Theme.inkFaint

        Behavior on color { ColorAnimation { duration: Theme.duration } }

        ControlLabel {
            anchors.fill: parent
            visible: !root.entry.checked
            text: root.entry.number
            color: Theme.desk
            font.pixelSize: Theme.fontCaption
        }

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 40
            color: Theme.paperLight
            scale: root.entry.checked ? 1 : 0
            // At no size it draws nothing, yet would still hold a drawing state of its own in every frame. Only at
            // nothing, though: shrinking, it springs past nothing and back, and that shows.
            visible: scale !== 0

            Behavior on scale { NumberAnimation { duration: Theme.duration; easing.type: Easing.OutBack } }
        }
    }

    BodyText {
        id: label

        x: disc.width + 22
        y: 15
        width: parent.width - x
        text: root.text
        textFormat: Text.PlainText
        color: root.entry.checked ? Theme.inkUsed : Theme.ink
        font.pixelSize: Theme.fontClue
        font.underline: root.entry.underlined

        Accessible.ignored: root.entry.checkable
        Behavior on color { ColorAnimation { duration: Theme.duration } }
    }

    Checkable {
        anchors.fill: parent
        visible: root.entry.checkable
        text: root.text
        sound: "clue"
        checked: root.entry.checked
        onToggled: root.entry.ClueActivate()
    }
}
