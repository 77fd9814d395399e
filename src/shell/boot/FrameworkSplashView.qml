import QtQuick
import Pondrel.Framework

/// A brass rule that is drawn under the marks and lifted again.
Item {
    id: root

    required property real seconds

    anchors.fill: parent

    Divider {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 220
        ornament: true
        color: Theme.brassDark

        NumberAnimation on width { from: 0; to: 820; duration: root.seconds * 600; easing.type: Easing.OutCubic }

        SequentialAnimation on opacity {
            NumberAnimation { from: 0; to: 1; duration: root.seconds * 500 }
            PauseAnimation { duration: root.seconds * 200 }
            NumberAnimation { to: 0; duration: root.seconds * 300 }
        }
    }
}
