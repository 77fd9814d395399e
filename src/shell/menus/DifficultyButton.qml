pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

/// One difficulty: a little grid of its size, its name, and its next level or what opens it.
Pressable {
    id: root

    required property int index
    required property string difficulty
    required property string name
    required property string detail
    required property bool locked
    required property bool isNew
    readonly property color accent: locked ? Theme.inkFaint : [Theme.check, Theme.hint, Theme.brassDark, Theme.cross][index]

    Layout.fillWidth: true
    implicitHeight: 184
    text: name
    pressedScale: locked ? 1 : 0.98
    Accessible.description: detail

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.locked ? Theme.paperTinted : Theme.paperLight
        border.width: Theme.stroke
        border.color: Theme.paperDark
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.space
        spacing: Theme.space + Theme.spaceTiny

        Grid {
            id: sample

            columns: root.index + 2
            spacing: 5

            Repeater {
                model: sample.columns * sample.columns

                Rectangle {
                    required property int index

                    width: (128 + sample.spacing) / sample.columns - sample.spacing
                    height: width
                    radius: width / 5
                    color: Theme.withAlpha(root.accent, index % (sample.columns + 1) === 0 ? 1 : 0.22)
                }
            }
        }

        ColumnLayout {
            spacing: 0

            Heading { color: root.locked ? Theme.inkSoft : Theme.ink; text: root.name }
            Caption { text: root.detail }
        }

        Icon { name: root.locked ? "lock" : "forward"; color: root.accent; size: 64 }
    }

    NewBadge { visible: root.isNew }
}
