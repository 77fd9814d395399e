import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// A cell's mark and flash. There are hundreds, so its paper, its rules and its taps are the board's.
Item {
    id: root

    required property Cell cell
    readonly property string mark: BoardStyle.marks[cell.icon]

    z: sparks.active ? 1 : 0

    Accessible.role: Accessible.Button
    Accessible.name: cell.name
    Accessible.description: Terms.text("board/state/" + mark)
    Accessible.onPressAction: if (Display.takesInput(root)) cell.Tap()
    Component.onCompleted: cell.punched.connect(punch.restart)

    Image {
        id: icon

        anchors.fill: parent
        visible: root.cell.icon !== Cell.None
        // Qt.size is a QSizeF, which the image rounds to whole pixels.
        sourceSize: BoardStyle.markPixels // qmllint disable type
        source: root.mark !== "empty" ? "image://art/board/" + root.mark : ""

        NumberAnimation on scale { id: punch; running: false; from: 1.3; to: 1; duration: 150 }
    }

    Rectangle {
        readonly property bool glowing: root.cell.glowAlpha > 0
        readonly property real strength: glowing ? root.cell.glowAlpha : root.cell.shadeAlpha

        anchors.fill: parent
        visible: strength > 0
        // A translucent colour, unlike an opacity, lets a whole wave be drawn at once.
        color: Qt.alpha(glowing ? BoardStyle.glows[root.cell.glow] : Theme.inkFaint, strength * (glowing ? 0.85 : 0.5))
    }

    Loader {
        id: sparks

        anchors.fill: parent
        active: root.cell.sparks !== Cell.None
        sourceComponent: CellSparks { color: root.cell.sparks === Cell.Check ? Theme.check : Theme.cross }
    }
}
