pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// A story's title over its chapters.
Card {
    id: root

    required property string titleTerm
    required property var chapters
    required property BlockPuzzleSelectionMenu section
    required property Item keysEntry
    property int pointedAt: -1

    width: 960
    radius: Theme.radiusLarge

    Heading {
        id: title

        x: Theme.space
        y: Theme.spaceSmall
        width: parent.width - 2 * x
        height: 104
        fit: true
        horizontalAlignment: Text.AlignHCenter
        text: Terms.text(root.titleTerm)
    }

    Row {
        id: row

        anchors.fill: parent
        anchors.margins: Theme.space
        anchors.topMargin: title.y + title.height
        spacing: Theme.spaceSmall

        Repeater {
            model: root.chapters.length

            ChapterCard {
                required property int index

                z: pointedAt ? 1 : 0
                width: (row.width + row.spacing) / root.chapters.length - row.spacing
                height: row.height
                chapter: root.chapters[index]
                Accessible.name: title.text + ", " + text
                pointedAt: index === root.pointedAt
                arrivingKeys: chapter.collectsKeys ? root.section.flyingKeys : 0
                keysEntry: root.keysEntry
                onClicked: if (chapter.status === "open") root.section.OnPlayTessaly()
            }
        }
    }
}
