pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// Shows how a picture is won: a flash runs over it and leaves each part open, again and again.
StoryPicture {
    id: root

    readonly property int step: 300
    property real wave: 0  ///< Part n flashes brightest, and opens, at n + 1.

    opened: Math.min(Math.floor(wave), picture.parts)
    whole: false
    locked: false

    Repeater {
        model: root.picture.parts

        Rectangle {
            required property int index

            x: root.cornerOf(index).x
            y: root.cornerOf(index).y
            width: root.part.width
            height: root.part.height
            color: Theme.paperLight
            opacity: Math.max(0, 1 - Math.abs(root.wave - index - 1))
        }
    }

    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite

        PropertyAction { target: root; properties: "partsOpacity,frameOpacity"; value: 1 }

        ParallelAnimation {
            NumberAnimation { target: root; property: "wave"; from: 0; to: root.picture.parts + 1; duration: to * root.step }
            DelayedMove { delay: root.picture.parts * root.step; target: root; property: "frameOpacity"; to: 0; time: root.step }
        }

        PauseAnimation { duration: 1250 }

        ParallelAnimation {
            NumberAnimation { target: root; property: "partsOpacity"; from: 1; to: 0; duration: root.step }
            NumberAnimation { target: root; property: "frameOpacity"; from: 0; to: 1; duration: root.step }
        }

        PropertyAction { target: root; property: "wave"; value: 0 }
        PauseAnimation { duration: root.step }
    }
}
