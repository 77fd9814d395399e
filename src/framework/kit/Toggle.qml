import QtQuick
import Pondrel.Framework

/// An on/off switch; `text` names it but is not drawn. Bind `checked` and act on `toggled`.
Checkable {
    id: root

    implicitWidth: 140
    implicitHeight: Theme.touchSize

    Rectangle {
        anchors.centerIn: parent
        width: 140
        height: 80
        radius: height / 2
        color: root.checked ? Theme.action : Theme.inkFaint

        Behavior on color { ColorAnimation { duration: Theme.duration } }

        Rectangle {
            x: root.checked ? parent.width - width - y : y
            y: 8
            width: parent.height - 2 * y
            height: width
            radius: width / 2
            color: Theme.paperLight

            Behavior on x { NumberAnimation { duration: Theme.duration; easing.type: Easing.OutCubic } }

            Icon {
                anchors.centerIn: parent
                name: root.checked ? "check" : "close"
                size: 38
                color: root.checked ? Theme.action : Theme.inkFaint
            }
        }
    }
}
