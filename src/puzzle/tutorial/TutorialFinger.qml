import QtQuick
import Pondrel.Framework

/// A hand that bobs below the middle of its parent, pointing at it.
Item {
    id: root

    property bool shown: false

    anchors.centerIn: parent
    opacity: shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: root.shown ? 500 : 250 } }

    Picture {
        property real reach: 0

        x: 14 * reach - 4
        y: 26 * reach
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
