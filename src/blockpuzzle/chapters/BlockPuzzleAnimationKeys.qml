pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework

/// The keys of the last run: they swell away at `entry` and shrink onto `landing`, while `stillFlying` runs down.
/// There are always three pictures; those beyond `count` change at once, at their moments.
Item {
    id: root

    required property int count
    required property Item entry
    required property Item landing
    property real stillFlying: count
    /// Milliseconds since the keys appeared. Each key's pose follows from it.
    property real time: 0
    readonly property int landingStarts: count >= 3 ? 1800 : 1300
    readonly property int landingTime: count >= 3 ? 1300 : 800
    readonly property bool landed: time >= landingStarts

    function progress(start: real, length: real): real {
        return length > 0 ? Math.max(0, Math.min(1, (time - start) / length)) : time >= start ? 1 : 0;
    }

    visible: flight.running
    onTimeChanged: {
        const spot = landed ? landing : entry;
        const centre = spot.mapToItem(parent, spot.width / 2, spot.height / 2);
        x = centre.x;
        y = centre.y;
    }

    ParallelAnimation {
        id: flight

        running: root.count > 0

        NumberAnimation { target: root; property: "time"; from: 0; to: duration; duration: root.landingStarts + root.landingTime }

        SequentialAnimation {
            PauseAnimation { duration: root.landingStarts }

            NumberAnimation {
                target: root
                property: "stillFlying"
                to: 0
                duration: root.count === 1 ? 400 : root.count === 2 ? 800 : 1300
            }
        }
    }

    Repeater {
        model: root.count > 0 ? 3 : 0

        Icon {
            required property int index
            readonly property real done: root.progress((root.landed ? root.landingStarts : 500) + 400 * index,
                                                       index < root.count ? 500 : 0)
            readonly property real eased: done * (2 - done)

            anchors.centerIn: parent
            name: "items/key"
            size: 128
            scale: root.landed ? 2.5 - 1.5 * eased : 1 + 1.5 * eased
            opacity: root.landed ? done : 1 - done
        }
    }
}
