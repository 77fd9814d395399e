import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Puzzle

/// Everything a tutorial lays over the game screen: the dimming, the instruction and the dialog.
Item {
    id: root

    required property GameScreen screen
    required property CluesView cluesView
    required property Item switcherView
    readonly property TutorialMask mask: screen.tutorialMask
    readonly property TutorialMessage message: screen.tutorialMessage
    readonly property TutorialDialog dialog: screen.tutorialDialog

    function around(item: Item, across: real, down: real): rect {
        return item.mapToItem(root, -across, -down, item.width + 2 * across, item.height + 2 * down);
    }

    function litAreas() {
        const areas = Array.from(mask.BoardAreas(screen.board));
        if (mask.story)
            areas.push(around(cluesView.storyItem, Theme.space + Theme.spaceTiny, 30));
        if (mask.clues)
            areas.push(around(cluesView.linesItem, Theme.space + Theme.spaceTiny, 20));
        if (mask.switcher)
            areas.push(around(switcherView, 20, 20));
        return areas;
    }

    anchors.fill: parent

    Stencil {
        // Changes whenever a lit thing may have moved.
        readonly property var layout: [root.mask.shown, root.width, root.height, root.cluesView.y, root.cluesView.linesItem.y, root.cluesView.linesItem.height,
                                       root.cluesView.viewport.contentY]

        anchors.fill: parent
        color: Theme.withAlpha(Theme.shadow, 0.6)
        holes: layout && root.litAreas()
        opacity: root.mask.shown ? 1 : 0
        visible: opacity > 0

        Fade on opacity {}
    }

    Card {
        x: root.cluesView.x
        y: root.cluesView.y + root.cluesView.height + 24
        width: root.cluesView.width
        height: 192
        color: Theme.brassLight
        opacity: root.message.shown ? 1 : 0
        visible: opacity > 0

        Fade on opacity {}

        Icon { id: bulb; x: Theme.space; anchors.verticalCenter: parent.verticalCenter; name: "bulb"; size: 72; color: Theme.desk }

        BodyText {
            anchors { fill: parent; margins: Theme.spaceSmall; leftMargin: bulb.x + bulb.width + 20; rightMargin: Theme.space }
            text: Terms.text(root.message.term)
            fit: true
        }
    }

    Item {
        anchors.fill: parent
        opacity: root.dialog.shown ? 1 : 0
        visible: opacity > 0

        Fade on opacity {}

        InputBlocker {}

        // The card keeps clear of what it is talking about.
        Item {
            readonly property bool aboutClues: root.mask.story || root.mask.clues

            y: aboutClues ? 0 : root.cluesView.y - Theme.margin
            width: parent.width
            height: aboutClues ? root.cluesView.y + Theme.space : parent.height - y

            DialogCard {
                implicitWidth: 960
                title: Terms.text(root.dialog.titleTerm)

                DialogText { text: Terms.text(root.dialog.messageTerm) }

                PrimaryButton {
                    text: Terms.text("common/ok")
                    onClicked: {
                        root.dialog.Ok();
                        root.dialog.Hide();
                    }
                }
            }
        }
    }

    component Fade: Behavior {
        NumberAnimation { duration: 500; easing.type: Easing.OutQuad }
    }
}
