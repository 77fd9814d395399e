import QtQuick
import Pondrel.Framework

/// A red glow round the edge of the screen, once for each `flash()`.
Item {
    id: root

    function flash() {
        pulse.restart();
    }

    anchors.fill: parent
    opacity: 0
    visible: opacity > 0

    Repeater {
        model: 6

        Rectangle {
            required property int index

            anchors.fill: parent
            color: "transparent"
            border.width: 12 * (index + 1)
            border.color: Theme.withAlpha(Theme.cross, 0.42 - 0.06 * index)
        }
    }

    SequentialAnimation {
        id: pulse

        NumberAnimation { target: root; property: "opacity"; from: 0; to: 1; duration: 150 }
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 150 }
    }
}
