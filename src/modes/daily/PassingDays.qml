import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A calendar leaf on which a month's days roll by and give way to a tick, over and over while `running`.
CalendarLeaf {
    id: root

    property alias running: cycle.running
    readonly property real dayHeight: 280
    readonly property int days: 31

    width: 400
    month: Terms.text("daily_challenges/every_day")

    Column {
        id: strip

        Repeater {
            model: root.days

            Heading {
                required property int index

                width: 400
                height: 280
                text: index + 1
                font.pixelSize: 190
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }

    Medal { id: tick; anchors.centerIn: parent; width: 170; opacity: 0; color: Theme.check; icon: "check" }

    SequentialAnimation {
        id: cycle

        loops: Animation.Infinite
        onStopped: {
            comeBack.stop();
            strip.y = tick.opacity = 0;
            strip.opacity = 1;
        }

        PauseAnimation { duration: 750 }
        Move { target: strip; property: "y"; from: 0; to: (1 - root.days) * root.dayHeight; duration: 2000; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 500 }

        ParallelAnimation {
            Move { target: strip; from: 1; to: 0 }
            Move { target: tick; from: 0; to: 1 }
            Move { target: tick; property: "scale"; from: 1.6; to: 1; duration: 800; easing.type: Easing.OutBack }
        }

        PropertyAction { target: strip; property: "y"; value: 0 }
        ScriptAction { script: comeBack.restart() }
        PauseAnimation { duration: 750 }
        Move { target: tick; from: 1; to: 0 }
    }

    // The days come back while the next round waits to roll them.
    DelayedMove { id: comeBack; delay: 1000; target: strip; property: "opacity"; to: 1; time: 500 }

    component Move: NumberAnimation {
        property: "opacity"
        duration: 500
    }
}
