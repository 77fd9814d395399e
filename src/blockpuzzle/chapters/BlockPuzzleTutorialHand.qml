import QtQuick
import Pondrel.Framework

/// A hand that keeps pointing at its own position while it is visible.
Item {
    id: root

    Icon {
        id: hand

        property real reach

        x: size * (0.2 * reach - 0.09)
        y: size * (0.2 * reach - 0.06)
        name: "items/hand"
        size: 170

        SequentialAnimation on reach {
            running: root.visible
            loops: Animation.Infinite

            NumberAnimation { to: 1; duration: 1000; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0; duration: 1000; easing.type: Easing.InOutSine }
        }
    }
}
