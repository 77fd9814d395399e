import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// The score, the best score, and the way to the next key.
Item {
    id: root

    required property Scoreboard scoreboard

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: keyRow.top
        anchors.bottomMargin: -Theme.spaceTiny
        text: root.scoreboard.score
        color: Theme.paperLight
        font.pixelSize: 120

        Accessible.description: Terms.text("blocks/score")
    }

    RowLayout {
        id: keyRow

        anchors.bottom: parent.bottom
        width: parent.width
        spacing: Theme.spaceLarge

        Counter { icon: "crown"; text: Terms.text("blocks/best_score"); value: root.scoreboard.bestScore }

        ColumnLayout {
            spacing: Theme.spaceTiny

            Caption {
                text: Terms.text("rovov_iridu_puzzle/game/next_key") + ": " + root.scoreboard.nextKeyScore
                color: Theme.paperSoft
                horizontalAlignment: Text.AlignHCenter
            }

            ProgressBar {
                text: Terms.text("rovov_iridu_puzzle/game/next_key")
                value: root.scoreboard.keyProgress
                animated: false
                dark: !root.scoreboard.newInterface
                fillColor: root.scoreboard.newInterface ? Theme.hint : Theme.brass
            }
        }

        Counter { id: keys; icon: "items/key"; text: Terms.text("blocks/keys"); value: root.scoreboard.earnedKeys }
    }

    Connections {
        target: root.scoreboard

        function onKeyEarned() {
            keys.bump();
            Sounds.playOnce("key");
        }
    }
}
