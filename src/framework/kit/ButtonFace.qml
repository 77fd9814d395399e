import QtQuick
import Pondrel.Framework

/// The raised slab of a button, which sinks while `down`. Children ride on its face.
Item {
    id: root

    property color color
    property color edgeColor
    property real radius: Theme.radius
    property bool outlined: false
    property bool down: false
    default property alias content: face.data

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: Theme.lip
        radius: root.radius
        color: root.edgeColor
        // Dimmed, the edge would show through the face.
        visible: root.enabled
    }

    Rectangle {
        id: face

        y: root.down ? Theme.lip - 2 : 0
        width: parent.width
        height: parent.height - Theme.lip
        radius: root.radius
        color: root.down ? Qt.darker(root.color, 1.06) : root.color
        border.width: Theme.stroke
        border.color: root.outlined ? root.edgeColor : Qt.lighter(root.color, 1.14)

        Behavior on y { NumberAnimation { duration: Theme.durationFast } }
    }
}
