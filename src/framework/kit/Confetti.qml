import QtQuick
import Pondrel.Framework

/// Throws paper scraps over its parent once for each `burst()`. It holds no items between bursts.
Item {
    id: root

    property int count: 70
    property point origin: Qt.point(width / 2, height * 0.38)
    property var colors: [Theme.brass, Theme.brassLight, Theme.cross, Theme.action, Theme.hint, Theme.paperLight]
    readonly property bool running: flight.running

    function burst() {
        if (visible)
            flight.restart();
    }

    anchors.fill: parent
    onVisibleChanged: {
        if (!visible)
            flight.stop();
    }

    NumberAnimation { id: flight; target: scraps; property: "time"; from: 0; to: 1; duration: 2400 }

    Repeater {
        id: scraps

        property real time: 0
        // Air stops the throw quickly, and the scraps then sink.
        readonly property real thrown: 1 - Math.exp(-7 * time)

        model: root.running ? root.count : 0

        Rectangle {
            required property int index
            // Multiples of irrational numbers scatter evenly, and alike in every run.
            readonly property real angle: index * 2.39996
            readonly property real reach: 120 + 520 * Math.sqrt(index * 0.75488 % 1)
            readonly property real weight: 0.6 + index * 0.56984 % 1
            readonly property real flutter: index + 14 * weight * scraps.time

            x: root.origin.x + Math.cos(angle) * reach * scraps.thrown + 16 * Math.sin(flutter)
            y: root.origin.y + (Math.sin(angle) * reach - 220) * scraps.thrown + 800 * weight * scraps.time ** 2
            width: index % 4 === 0 ? 20 : 32
            height: 6 + 14 * Math.abs(Math.cos(flutter))
            radius: index % 4 === 0 ? 10 : 3
            rotation: index * 47 + 900 * (weight - 1.1) * scraps.time
            opacity: Math.min(1, 4 * (1 - scraps.time))
            antialiasing: true
            color: root.colors[index % root.colors.length]
        }
    }
}
