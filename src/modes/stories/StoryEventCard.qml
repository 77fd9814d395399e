import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// The story event in the main menu: the picture in hand and the time left, or what it takes to open the events.
Card {
    id: root

    required property DetectiveStoriesSelectionMenu card
    readonly property bool compact: card.besideChapters

    signal playClicked

    objectName: "eventCard"
    implicitHeight: compact ? 216 : 272
    visible: card.showed
    color: card.locked ? Theme.paperTinted : Theme.paper
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceSmall + Theme.spaceTiny
        spacing: Theme.space

        StoryPicture {
            id: thumbnail

            picture: root.card.picture
            side: (root.implicitHeight - 48) * 0.93
            opened: root.card.locked ? -1 : picture.opened
            elevation: 8

            Medal { anchors.centerIn: parent; width: 96; visible: root.card.locked; color: Theme.brass; icon: "lock" }
        }

        ColumnLayout {
            spacing: 0

            Heading {
                Layout.preferredHeight: root.compact ? 52 : 60
                fit: true
                text: Terms.text(root.card.locked ? "events/title" : root.card.picture.titleTerm)
                font.pixelSize: Theme.fontButton
            }

            Caption {
                visible: !root.card.locked && !root.compact
                text: Terms.text("events/title")
            }

            Caption {
                visible: root.card.locked
                // Chapter levels stand in for the easy ones where the menu has no difficulties.
                text: Terms.counted(root.card.besideChapters ? "events/locked_chapters" : "events/locked",
                                    root.card.levelsToUnlock)
            }

            RowLayout {
                visible: !root.card.locked
                spacing: Theme.spaceSmall

                EventTimeBadge { text: root.card.clock.text }

                PrimaryButton {
                    objectName: "eventCardPlay"
                    implicitHeight: Theme.touchSize
                    text: Terms.text(root.card.buttonTerm)
                    Accessible.name: Terms.text("events/title") + ": " + text
                    onClicked: root.playClicked()
                }
            }
        }
    }
}
