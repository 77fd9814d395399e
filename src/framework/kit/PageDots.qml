import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Shows which of `count` pages is in view; the `current` one is drawn long.
Row {
    id: root

    property int count: 0
    property int current: 0
    property color color: Theme.brass
    property color idleColor: Theme.inkFaint

    spacing: Theme.spaceSmall
    Layout.alignment: Qt.AlignCenter

    Accessible.role: Accessible.Indicator
    Accessible.name: (current + 1) + " / " + count

    Repeater {
        model: root.count

        Rectangle {
            required property int index

            width: index === root.current ? 56 : height
            height: 22
            radius: height / 2
            color: index === root.current ? root.color : root.idleColor

            Behavior on width { NumberAnimation { duration: Theme.duration; easing.type: Easing.OutCubic } }
        }
    }
}
