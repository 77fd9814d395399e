import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A tick box with its `text` beside it. Bind `checked` and act on `toggled`.
Checkable {
    id: root

    property color textColor: Theme.ink
    property bool labelled: true  ///< False draws the box alone.

    implicitWidth: labelled ? label.x + label.implicitWidth : Theme.touchSize
    implicitHeight: Math.max(Theme.touchSize, labelled ? label.implicitHeight + Theme.spaceSmall : 0)
    pressedScale: 0.985
    Layout.fillWidth: labelled

    Rectangle {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        x: root.labelled ? 0 : (root.width - width) / 2
        width: 68
        height: width
        radius: Theme.radiusSmall
        color: root.checked ? Theme.action : Theme.paperLight
        border.width: 4
        border.color: root.checked ? Theme.action : Theme.inkFaint

        Icon {
            anchors.centerIn: parent
            name: "check"
            size: 48
            color: Theme.paperLight
            scale: root.checked ? 1 : 0

            Behavior on scale { NumberAnimation { duration: Theme.duration; easing.type: Easing.OutBack } }
        }
    }

    BodyText {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        x: box.width + Theme.space
        width: root.width - x
        visible: root.labelled
        text: root.text
        color: root.textColor

        Accessible.ignored: true
    }
}
