import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// Raises a reward into view, counts it up from one, and takes it away again.
Scrim {
    id: root

    required property string icon
    required property int amount
    property int shown: 1
    property real sink: 150
    property real bump: 0

    signal finished

    function countOn() {
        (shown < amount ? count : leave).start();
    }

    objectName: "eventReward"
    opacity: 0

    SequentialAnimation {
        running: true
        onFinished: root.countOn()

        DelayedMove { target: root; property: "opacity"; to: 1; time: 500 }
        PauseAnimation { duration: 500 }
        ScriptAction { script: Sounds.playOnce("reward") }

        ParallelAnimation {
            DelayedMove { target: reward; property: "opacity"; to: 1; time: 500 }
            DelayedMove { target: root; property: "sink"; to: 0; time: 500; ease: Easing.OutBack }
        }
    }

    SequentialAnimation {
        id: count

        // The linter takes Qt.callLater for a property.
        onFinished: Qt.callLater(root.countOn) // qmllint disable type

        DelayedMove { delay: 250; target: root; property: "bump"; to: 20; time: 150; ease: Easing.OutQuad }

        ParallelAnimation {
            DelayedMove { delay: 100; target: root; property: "bump"; to: 0; time: 150 }

            SequentialAnimation {
                PauseAnimation { duration: 150 }
                // The linter cannot read a script as a ScriptString.
                ScriptAction { script: ++root.shown } // qmllint disable type
            }
        }
    }

    SequentialAnimation {
        id: leave

        onFinished: root.finished()

        ParallelAnimation {
            DelayedMove { delay: 250; target: reward; property: "opacity"; to: 0; time: 500 }
            DelayedMove { delay: 250; target: root; property: "sink"; to: 150; time: 500; ease: Easing.InBack }
        }

        DelayedMove { target: root; property: "opacity"; to: 0; time: 1000 }
    }

    Item {
        id: reward

        x: parent.width / 2
        y: parent.height / 2 + root.sink
        opacity: 0

        Sunburst { anchors.centerIn: parent; size: 900 }
        Icon { anchors.centerIn: parent; name: root.icon; size: 340 }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: -520; text: Terms.text("events/your_reward") }

        Rectangle {
            x: 104 - width / 2 + 40
            y: -135 - height / 2 - root.bump
            width: 132
            height: width
            radius: width / 2
            color: Theme.cross
            border.width: 8
            border.color: Theme.paperLight

            Heading { anchors.centerIn: parent; text: root.shown; color: Theme.paperLight; font.pixelSize: Theme.fontTitle }
        }
    }
}
