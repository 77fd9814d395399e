import QtQuick
import Pondrel.Framework

/// A picture that jumps up and bounces down, again and again while it is visible.
Picture {
    id: root

    transform: Translate { id: lift }

    SequentialAnimation {
        running: root.visible
        loops: Animation.Infinite
        onStopped: lift.y = 0

        PauseAnimation { duration: 300 }
        NumberAnimation { target: lift; property: "y"; from: 0; to: -55; duration: 750; easing.type: Easing.InBack }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: 750; easing.type: Easing.OutBounce }
    }
}
