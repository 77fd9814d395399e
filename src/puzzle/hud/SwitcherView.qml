import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The check and cross switch: tap it, or slide its knob.
Rectangle {
    id: root

    required property Switcher switcher
    property real position: switcher.position
    readonly property real inset: 12

    visible: switcher.visible
    implicitWidth: 220
    implicitHeight: 128
    radius: height / 2
    color: Theme.paperTinted
    border.width: Theme.stroke
    border.color: Theme.paperDark

    Accessible.role: Accessible.CheckBox
    Accessible.name: Terms.text("game/switcher")
    Accessible.description: Terms.text(switcher.onCross ? "game/switcher/cross" : "game/switcher/check")
    Accessible.checkable: true
    Accessible.checked: switcher.onCross
    Accessible.onPressAction: if (Display.takesInput(root)) switcher.Tap()
    Accessible.onToggleAction: if (Display.takesInput(root)) switcher.Tap()

    Behavior on position {
        enabled: !root.switcher.dragging

        NumberAnimation { duration: 250; easing.type: Easing.OutQuad }
    }

    Icon { x: 36; anchors.verticalCenter: parent.verticalCenter; name: "check"; color: Theme.inkFaint }
    Icon { x: parent.width - width - 36; anchors.verticalCenter: parent.verticalCenter; name: "cross"; color: Theme.inkFaint }

    Card {
        x: root.inset + (root.width - width - 2 * root.inset) * root.position
        y: root.inset
        width: root.height - 2 * root.inset
        height: width
        radius: width / 2
        elevation: 8
        color: Qt.tint(Theme.check, Theme.withAlpha(Theme.cross, root.position))

        Icon { anchors.centerIn: parent; size: 68; name: "check"; color: Theme.paperLight; opacity: 1 - root.position }
        Icon { anchors.centerIn: parent; size: 68; name: "cross"; color: Theme.paperLight; opacity: root.position }
    }

    MouseArea {
        property real pressX
        readonly property real slack: 16

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        preventStealing: true
        onPressed: mouse => pressX = mouse.x
        onPositionChanged: mouse => {
            if (root.switcher.dragging || Math.abs(mouse.x - pressX) > slack)
                root.switcher.Drag(mouse.x - pressX);
        }
        onReleased: root.switcher.dragging ? root.switcher.EndDrag() : root.switcher.Tap()
        onCanceled: root.switcher.EndDrag()
    }
}
