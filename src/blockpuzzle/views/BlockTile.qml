import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// One cell of the board, with its layers from the bottom up.
Item {
    id: root

    required property bool filled
    required property bool shadowed
    required property bool highlighted
    required property bool masked
    property string look
    property int fadeTime

    /// Fades in and out, except the way that is instant.
    component TileLayer: Picture {
        id: tile

        required property bool shown
        required property int fadeIn
        required property int fadeOut

        anchors.fill: parent
        smooth: false
        opacity: 0
        visible: opacity > 0
        states: State { name: "shown"; when: tile.shown; PropertyChanges { tile.opacity: 1 } }
        transitions: [
            Transition {
                to: "shown"

                NumberAnimation { property: "opacity"; duration: tile.fadeIn; easing.type: Easing.InQuad }
            },
            Transition {
                from: "shown"

                NumberAnimation { property: "opacity"; duration: tile.fadeOut; easing.type: Easing.InQuad }
            }
        ]
    }

    TileLayer { name: root.look + "/mask"; shown: root.masked; fadeIn: root.fadeTime; fadeOut: 0 }

    TileLayer {
        name: root.look + "/shadow"
        shown: root.shadowed
        fadeIn: root.fadeTime
        fadeOut: root.filled ? 0 : root.fadeTime
    }

    TileLayer { name: root.look + "/block"; shown: root.filled; fadeIn: 0; fadeOut: root.fadeTime }
    TileLayer { name: root.look + "/highlight"; shown: root.highlighted; fadeIn: root.fadeTime; fadeOut: root.fadeTime }
}
