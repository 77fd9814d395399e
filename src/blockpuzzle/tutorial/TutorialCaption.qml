import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// Says what the step teaches, in place of the scoreboard.
Item {
    id: root

    required property BlockTutorial tutorial
    readonly property var lessons: ["column", "row", tutorial.teachesSquares ? "square" : "combo"]

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: lesson.top
        anchors.bottomMargin: Theme.space
        text: Terms.text("blocks/tutorial/title")
        color: Theme.brassLight
        font.pixelSize: Theme.fontTitle
    }

    BodyText {
        id: lesson

        anchors.bottom: parent.bottom
        width: parent.width
        height: 140
        text: Terms.text("blocks/tutorial/" + root.lessons[Math.max(0, root.tutorial.step - 1)])
        color: Theme.paper
        font.pixelSize: Theme.fontButton
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
