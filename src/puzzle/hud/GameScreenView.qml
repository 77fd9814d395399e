import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// From the top: the header, the board with the controls in the corner that its staircase leaves, and the clues.
ScreenView {
    id: root

    required property GameScreen panel
    readonly property Board board: panel.board
    readonly property real edge: 24
    /// A board of one block has no free corner, so its controls stand below it.
    readonly property bool controlsBelow: board.bands === 1
    readonly property real boardBottom: boardView.y + boardView.boardY + boardView.boardHeight
    /// What the tutorial's instruction takes, kept free throughout so that nothing jumps.
    readonly property real messageRoom: board.tutorial ? 216 : 0

    interactable: panel.interactable

    DeskBackground {}

    TopMenuView {
        id: header

        x: root.edge
        y: Display.topInset + root.board.bannerInset + Theme.spaceTiny
        width: parent.width - 2 * x
        menu: root.panel.topMenu
    }

    BoardView {
        id: boardView

        // A banner takes its height from the board, which can zoom, rather than from the clues, which cannot.
        readonly property real leastForClues: 630

        x: 12
        y: header.y + header.height + Theme.spaceTiny
        width: parent.width - 2 * x
        height: Math.min(root.controlsBelow ? 740 : width, clues.floor - y - leastForClues)
        board: root.board
        fingerLayer: fingers
    }

    Row {
        id: controls

        // The corner starts where the last band of blocks ends.
        readonly property real cornerX: (root.width - root.board.size.width) / 2 + root.board.grid.x
                                        + root.board.entities * root.board.cellSize + 20

        x: root.controlsBelow ? (root.width - width) / 2 : root.width - width - 1.5 * root.edge
        y: root.controlsBelow ? root.boardBottom + root.edge : root.boardBottom - height - root.edge
        spacing: switcher.visible ? 20 : 36
        transformOrigin: Item.BottomRight
        scale: root.controlsBelow || width === 0 ? 1 : Math.min(1, (x + width - cornerX) / width)

        SwitcherView { id: switcher; anchors.verticalCenter: parent.verticalCenter; switcher: root.panel.switcher }

        HintButtonView {
            hint: root.panel.clearHint
            picture: "items/hint_clear"
            text: Terms.text("hints/clear_mistakes")
            onClicked: root.panel.clearHint.UseHint()
        }

        HintButtonView {
            hint: root.panel.revealHint
            picture: "items/hint_reveal"
            text: Terms.text("hints/reveal_cell")
            on: root.panel.revealHint.on
            Accessible.checkable: true
            Accessible.checked: on
            onClicked: root.panel.revealHint.Toggle()
        }
    }

    CluesView {
        id: clues

        readonly property real floor: root.height - Display.bottomInset - root.panel.bannerBelow - root.messageRoom - root.edge

        x: root.edge
        y: (root.controlsBelow && switcher.visible ? controls.y + controls.height : root.boardBottom) + root.edge
        width: parent.width - 2 * x
        height: Math.min(implicitHeight, floor - y)
        clues: root.panel.clues

        Item {
            width: parent.width
            height: skip.height + Theme.spaceSmall
            visible: root.panel.skip.visible

            SkipButton {
                id: skip

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 520
                height: 124
                fontSize: Theme.fontBody
                skip: root.panel.skip
                place: "game_screen"
            }
        }
    }

    HintInfoPlaque { x: root.edge; width: header.width; height: header.height - Theme.spaceTiny; shownY: header.y; shown: root.panel.revealHint.on }

    Loader {
        anchors.fill: parent
        active: root.board.tutorial
        sourceComponent: TutorialOverlay { screen: root.panel; cluesView: clues; switcherView: switcher }
    }

    Item {
        id: fingers

        anchors.fill: parent

        Item {
            x: controls.x + switcher.width / 2
            y: controls.y + switcher.height / 2

            TutorialFinger { shown: root.panel.switcher.fingerShown }
        }
    }

    // Made when it is asked for, and let go once it has faded out.
    Loader {
        id: reviewDialog

        property bool faded: true

        anchors.fill: parent
        active: root.panel.review.shown || !faded
        sourceComponent: ClearMistakesReviewDialogView {
            review: root.panel.review
            onVisibleChanged: reviewDialog.faded = !visible
        }
    }

    MistakeFrame {
        id: frame

        Connections {
            target: root.panel

            function onMistaken() { frame.flash(); }
        }
    }
}
