import QtQuick
import Pondrel.Framework

/// A hand that bobs below the middle of its parent, pointing at it.
Item {
    id: root

    property bool shown: false
    // At the right edge the hand points from the left instead, so that it stays in the window.
    property bool mirrored: false
    property bool fromAbove: false
    /// Set when whoever shows the hand chooses its side, as the board does for hands on cells that stand together.
    property bool placed: false

    function face() {
        if (shown && Window.window && !placed)
            mirrored = mapToItem(null, 170, 0).x > Window.window.width;
    }

    anchors.centerIn: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0
    // The linter takes Qt.callLater for a property.
    onShownChanged: Qt.callLater(face) // qmllint disable type

    Behavior on opacity { NumberAnimation { duration: root.shown ? 500 : 250 } }

    Picture {
        property real reach

        objectName: "tutorialHand"
        x: (root.mirrored ? -1 : 1) * (14 * reach - 4)
        y: (root.fromAbove ? -1 : 1) * 26 * reach
        transform: Scale { xScale: root.mirrored ? -1 : 1; yScale: root.fromAbove ? -1 : 1 }
        width: 150
        height: width
        name: "items/hand"

        SequentialAnimation on reach {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0; to: 1; duration: 1000; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0; duration: 1000; easing.type: Easing.InOutSine }
        }
    }
}
