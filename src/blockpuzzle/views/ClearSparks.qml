import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// Cleared blocks flash, spin and shrink away, in a ripple from the middle of what was cleared.
Item {
    id: root

    // The table makes its sparks, so naming its type here would make the two files need each other.
    required property Item table
    property point middle
    property real time: 0

    Connections {
        target: root.table.board // qmllint disable type

        function onCleared(centers) {
            const sum = centers.reduce((total, center) => Qt.point(total.x + center.x, total.y + center.y));
            root.middle = Qt.point(sum.x / centers.length, sum.y / centers.length);
            flight.restart();
            sparks.model = centers;
        }
    }

    NumberAnimation { id: flight; target: root; property: "time"; from: 0; to: 1; duration: 420; onFinished: sparks.model = [] }

    Repeater {
        id: sparks

        model: []

        Picture {
            required property point modelData
            readonly property point center: root.table.toUnits(modelData)
            readonly property real delay: Math.min(0.4, 0.08 * Math.hypot(modelData.x - root.middle.x, modelData.y - root.middle.y))
            readonly property real progress: Math.max(0, Math.min(1, (root.time - delay) / 0.6))

            x: center.x - width / 2
            y: center.y - height / 2
            width: root.table.cell
            height: width
            name: root.table.board.look + "/highlight"
            scale: (1 + progress) * (1 - progress * progress)
            rotation: 90 * progress * progress
            opacity: 1 - progress * progress
        }
    }
}
