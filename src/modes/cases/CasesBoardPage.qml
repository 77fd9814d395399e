pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Economy
import Pondrel.Modes

CasesFade {
    id: root

    required property CasesScreen screen
    readonly property CasesMenu menu: screen.menu
    readonly property CasesCluesMenu board: menu.board
    readonly property CasesPlayButton play: menu.playButton
    /// The selection and its marker hold back while a new clue opens.
    readonly property real selectionIn: moveOn.phase(3000, 1000)
    readonly property real markerIn: 1 - Math.pow(1 - selectionIn, 3)

    anchors.fill: parent
    group: board.page
    interactable: group.interactive && !menu.winScreen.shown

    Connections {
        target: root.board

        function onClueOpening(index: int) {
            (clues.itemAt(index) as CasesClue).open();
            moveOn.restart();
        }

        function onScrollRequested(position: real) {
            scroll.contentY = position * Math.max(0, cork.height - scroll.height);
        }
    }

    CasesTimeline { id: moveOn; duration: 4000 }

    Rectangle { anchors.fill: parent; color: Theme.cork }

    ScrollArea {
        id: scroll

        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        indicatorColor: Theme.ink

        Item {
            id: cork

            width: scroll.width
            height: pins.y + root.board.height

            Grid {
                id: grain

                columns: Math.ceil(cork.width / 480)

                Repeater {
                    model: grain.columns * Math.ceil(cork.height / 480)

                    Picture { width: 480; height: 480; name: "casebook/cork" }
                }
            }

            Item {
                id: pins

                x: cork.width / 2
                y: 200

                Item { id: threads }

                Repeater {
                    id: clues

                    model: root.board.clues

                    CasesClue {
                        id: clue

                        threadLayer: threads
                        selected: index === root.board.selected
                        glow: selected ? root.selectionIn : 0
                        onClicked: root.menu.OnClickClue(index)

                        Badge {
                            x: -width / 2
                            y: 110 - 20 * root.markerIn
                            visible: clue.index === root.board.marked && !clue.passed
                            opacity: root.markerIn
                            color: Theme.desk
                            text: Terms.text("cases/find_next_clue")
                        }
                    }
                }
            }
        }
    }

    Card {
        id: header

        readonly property bool interactable: root.board.headerInteractive

        width: parent.width
        height: bar.height
        radius: 0
        color: root.board.completed ? Theme.boardCompleted : Theme.boardInProcess

        ScreenHeader {
            id: bar

            dark: false
            title: Terms.text(root.board.titleTerm)
            subtitle: root.board.completed ? Terms.text("cases/completed") : root.board.progress
            backButton.icon: root.play.pricesEnabled ? "close" : "back"
            onBackClicked: root.menu.GotoFromCluesToChapters()

            CoinCounter {
                visible: root.play.pricesEnabled
                counter: root.screen.coins
                dark: false
                onClicked: root.menu.GotoShop()
            }
        }

        InputBlocker { visible: !header.interactable }
    }

    CasesFade {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: Display.bottomInset + Theme.spaceHuge
        width: 620
        height: button.height
        group: root.play.group

        Shadow {}

        LabelButton {
            id: button

            readonly property bool priced: root.play.price > 0

            objectName: "playClue"
            width: parent.width
            color: priced ? Theme.casePrice : Theme.paperLight
            edgeColor: priced ? Qt.darker(color, 1.5) : Theme.paperDark
            textColor: priced ? Theme.paperLight : Theme.casePrice
            icon: priced ? "items/coin" : "play"
            text: priced ? root.play.price : Terms.text("main_menu/play")
            detail: Terms.text("cases/clue") + " " + root.play.clueNumber
            onClicked: root.menu.GotoFromCluesToDialogs()
        }
    }
}
