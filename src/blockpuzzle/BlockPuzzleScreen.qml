import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// A run on screen, with everything that may lie over it.
Item {
    id: root

    required property BlockPuzzleGameHandler game
    required property BlockBoard board
    required property var shapes
    required property Scoreboard scoreboard
    required property BlockTutorial tutorial
    required property BlockPauseDialog pause
    required property ResultScreen result

    readonly property real bannerHeight: game.bannerHeight

    anchors.fill: parent
    visible: game.active

    InputBlocker {}
    DeskBackground {}

    MySafeArea {
        // The banner's strip is kept free, so that nothing moves when one arrives.
        Item {
            id: room

            readonly property real spare: height - header.height - blockTable.depth - 2 * Theme.spaceLarge

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.game.bannerAtTop ? root.bannerHeight : 0
            width: blockTable.width + 44
            height: parent.height - root.bannerHeight

            IconButton {
                y: Theme.space
                icon: "home"
                text: Terms.text("blocks/main_menu")
                onClicked: root.game.GoToMainMenu(0)
            }

            IconButton {
                anchors.right: parent.right
                y: Theme.space
                visible: !root.tutorial.running
                icon: "pause"
                text: Terms.text("blocks/pause")
                onClicked: root.pause.Open()
            }

            Item {
                id: header

                y: Math.max(0, room.spare / 2)
                width: parent.width
                height: 290

                ScoreboardView { anchors.fill: parent; visible: !root.tutorial.running; scoreboard: root.scoreboard }
                TutorialCaption { anchors.fill: parent; visible: root.tutorial.running; tutorial: root.tutorial }
            }

            BlockTable {
                id: blockTable

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: header.bottom
                anchors.topMargin: Theme.spaceLarge
                board: root.board
                shapes: root.shapes

                TutorialHand { table: blockTable; shape: root.shapes[1]; playing: root.tutorial.showsHand }
                BoardPopup { id: points }
                BoardCall { id: streak; title: Terms.text("blocks/streak"); color: Theme.actionLight }
                BoardCall { id: combo; title: Terms.text("blocks/combo"); color: Theme.brass }
            }
        }
    }

    component BoardCall: BoardPopup {
        x: parent.width / 2
        y: parent.height / 2
        hold: 250
        amplitude: 0.5
        period: 2
    }

    Connections {
        target: root.scoreboard

        function onLineScored(center, earned) {
            const place = blockTable.toUnits(center);
            const halfWidth = 130;
            points.x = Math.max(halfWidth, Math.min(blockTable.width - halfWidth, place.x));
            points.y = place.y;
            points.show("+" + earned);
        }

        function onStreakPerformed(count) { streak.show("x" + count); }

        function onComboPerformed(lines) {
            combo.show("x" + lines);
            Sounds.playOnce("block_combo");
        }
    }

    TutorialCompleteDialog { dialog: root.tutorial.completeDialog }
    RunPauseDialog { pause: root.pause; onMainMenuClicked: root.game.GoToMainMenu(0) }
    RunResultView { result: root.result }
}
