import QtQuick
import Pondrel.Framework

/// Drops over the header while the reveal hint waits for its cell.
Card {
    id: root

    property bool shown: false
    property real shownY: 0
    property real drop: shown ? 1 : 0

    y: (shownY + height + elevation) * drop - height - elevation
    implicitHeight: 104
    visible: drop > 0
    color: Theme.brassLight

    Behavior on drop { NumberAnimation { duration: 200; easing.type: Easing.OutQuad } }

    InputBlocker {}
    Icon { id: symbol; x: Theme.space; anchors.verticalCenter: parent.verticalCenter; name: "items/hint_reveal"; size: 76 }

    BodyText {
        anchors { left: symbol.right; right: parent.right; margins: Theme.space }
        height: parent.height
        text: Terms.text("hints/reveal_cell/info")
        fit: true
        font.bold: true
    }
}
