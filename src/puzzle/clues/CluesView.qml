import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The sheet below the board: the story, the clues, and after them any children.
Card {
    id: root

    required property Clues clues
    default property alias footer: tail.data
    readonly property alias storyItem: story
    readonly property alias linesItem: lines
    readonly property alias viewport: scroll

    /// Scrolls just far enough to show the whole of an item of the list.
    function reveal(item: Item) {
        const top = item.mapToItem(column, 0, 0).y - Theme.spaceSmall;
        const bottom = top + item.height + 2 * Theme.spaceSmall;
        glide.to = Math.max(0, Math.min(top, Math.max(scroll.contentY, bottom - scroll.height)));
        glide.restart();
    }

    implicitHeight: column.height + 2 * Theme.spaceTiny

    NumberAnimation { id: glide; target: scroll; property: "contentY"; duration: Theme.duration }

    ScrollArea {
        id: scroll

        anchors.fill: parent
        anchors.margins: Theme.spaceTiny

        Column {
            id: column

            x: Theme.space
            width: parent.width - 2 * x
            topPadding: 20
            bottomPadding: 12
            spacing: Theme.spaceTiny

            StoryText {
                id: story

                width: parent.width
                text: Terms.text(root.clues.storyTerm)
                textFormat: Text.PlainText
                color: Theme.inkSoft
                font.pixelSize: Theme.fontCaption
                font.italic: true
                lineHeight: 1
            }

            Divider { width: parent.width; height: 24 }

            Column {
                id: lines

                width: parent.width

                Repeater {
                    // The linter knows no list of objects.
                    model: root.clues.entries // qmllint disable type

                    ClueLine {
                        id: line

                        required property ClueEntry modelData
                        readonly property bool underlined: entry.underlined

                        width: lines.width
                        entry: modelData
                        onUnderlinedChanged: if (underlined) root.reveal(line)
                    }
                }
            }

            Column { id: tail; width: parent.width }
        }
    }

    // Says that the list goes on, wherever its last visible line happens to end.
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: scroll.bottom; leftMargin: 24; rightMargin: 24 }
        height: 56
        visible: scroll.scrollable && !scroll.atYEnd
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.withAlpha(root.color, 0) }
            GradientStop { position: 1; color: root.color }
        }
    }

    InputBlocker { visible: root.clues.blocked }
}
