import QtQuick
import Pondrel.Framework

/// The base of every control: it takes taps and accessibility presses, sounds, and gives under the finger.
/// It draws nothing itself. `text` is its accessible name, so set it even when no label is shown.
Item {
    id: root

    property string text
    property string sound: "click"
    property real pressedScale: 0.96
    readonly property bool pressed: area.containsPress

    signal clicked

    /// Acts as a tap does.
    function press() {
        if (!enabled || !visible)
            return;
        if (sound !== "")
            Sounds.playUi(sound);
        clicked();
    }

    opacity: enabled ? 1 : Theme.disabledOpacity
    // A transform leaves `scale` free for the screen's own animations. It is there only while it gives: even at
    // full size it would keep what the control draws from being drawn together with the rest of the screen.
    transform: give.xScale !== 1 ? [give] : []

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (Display.takesInput(root)) press()

    Component.onCompleted: {
        if (sound === "")
            console.warn((objectName || text) + " has no sound");
    }

    Scale {
        id: give

        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: root.pressed ? root.pressedScale : 1
        yScale: xScale

        Behavior on xScale { NumberAnimation { duration: Theme.durationFast } }
    }

    MouseArea {
        id: area

        anchors.fill: parent
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.press()
    }
}
