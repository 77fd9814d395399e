pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// The row of stories over the button of the mini-game. While the menu is `blocked`, only what the hand points at
/// can be pressed.
Item {
    id: root

    required property BlockPuzzleSelectionMenu section
    property bool blocked: false
    readonly property BlockPuzzleSwipeMenu swipe: section.swipeMenu
    readonly property bool pointsAtChapter: section.hint !== BlockPuzzleSelectionMenu.NoHint
                                            && section.hint !== BlockPuzzleSelectionMenu.PlayButton
    // A tablet spreads the pages, so that the next one still only peeps in.
    readonly property real pitch: width < 1200 ? 1000 : width - ((width - 1040) / 2 + 60)

    Flickable {
        id: row

        property real dragStart
        readonly property real docked: root.swipe.position * root.pitch

        width: parent.width
        height: play.visible ? play.y - Theme.space : parent.height
        contentX: docked
        contentWidth: width + (stories.count - 1) * root.pitch
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        maximumFlickVelocity: 1
        interactive: !root.pointsAtChapter
        onDragStarted: dragStart = contentX
        onDragEnded: root.swipe.DockContent(contentX / root.pitch, dragStart - contentX)
        onDockedChanged: contentX = docked

        Repeater {
            id: stories

            model: root.section.stories

            StoryCard {
                required property int index

                x: (row.width - width) / 2 + index * root.pitch
                height: row.height
                section: root.section
                pointedAt: index === 0 && root.pointsAtChapter ? root.section.hint - 1 : -1
                keysEntry: entry
            }
        }
    }

    InputBlocker {
        anchors.fill: row
        visible: root.swipe.docking || (root.blocked && !root.pointsAtChapter)
    }

    PrimaryButton {
        id: play

        z: -1
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height
        width: 620
        height: 132
        visible: root.section.playOffered
        icon: "items/key"
        // The linter does not know the methods of script arrays.
        fontSize: ["German", "Russian", "Spanish"].includes(Terms.language) ? 36 : 42 // qmllint disable type
        text: Terms.text(root.section.playTerm)
        onClicked: root.section.OnPlayBlockPuzzle()

        InputBlocker { visible: root.blocked && !hand.visible }

        BlockPuzzleTutorialHand {
            id: hand

            x: parent.width - 110
            y: parent.height / 2
            visible: root.section.hint === BlockPuzzleSelectionMenu.PlayButton
        }
    }

    Item { id: entry; anchors.centerIn: play }
}
