import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// A cell's mark and flash. There are hundreds, so its paper, its rules and its taps are the board's, and its punch
/// and its sparks exist only while they play.
Item {
    id: root

    required property Cell cell
    readonly property string mark: BoardStyle.marks[cell.icon]
    readonly property bool glowing: cell.glowAlpha > 0
    readonly property real strength: glowing ? cell.glowAlpha : cell.shadeAlpha
    readonly property int sparkMark: cell.sparks
    property Item sparks: null
    property NumberAnimation punch: null

    function replay() {
        if (punch)
            punch.restart();
        else
            punch = BoardStyle.punch.createObject(icon, { target: icon });
    }

    function spark() {
        if (sparkMark === Cell.None) {
            if (sparks)
                sparks.destroy();
            sparks = null;
            return;
        }
        const color = sparkMark === Cell.Check ? Theme.check : Theme.cross;
        if (sparks)
            sparks.color = color;
        else
            sparks = BoardStyle.sparks.createObject(flash, { color: color, width: Qt.binding(() => flash.width),
                                                               height: Qt.binding(() => flash.height) });
    }

    // Above the neighbours and their flashes, so that the drops fly over them.
    z: sparkMark !== Cell.None ? 1 : 0

    Accessible.role: Accessible.Button
    Accessible.name: cell.name
    Accessible.description: Terms.text("board/state/" + mark)
    Accessible.onPressAction: if (Display.takesInput(root)) cell.Tap()
    onSparkMarkChanged: spark()
    Component.onCompleted: {
        cell.punched.connect(replay);
        spark();
    }

    Image {
        id: icon

        anchors.fill: parent
        visible: root.cell.icon !== Cell.None
        // Qt.size is a QSizeF, which the image rounds to whole pixels.
        sourceSize: BoardStyle.markPixels // qmllint disable type
        source: root.mark !== "empty" ? "image://art/board/" + root.mark : ""
    }

    // The flash lies over the mark and draws nothing while clear. The flashes are siblings above the marks, and their
    // colour is translucent rather than their opacity, so that a whole wave is drawn at once; within each cell, mark
    // and flash would take a draw apiece. The drops are the flash's own, so that it does not cover them.
    Rectangle {
        id: flash

        parent: root.parent
        x: root.x
        y: root.y
        z: root.z + 0.5
        width: root.width
        height: root.height
        visible: root.visible
        color: root.strength > 0 ? Qt.alpha(root.glowing ? BoardStyle.glows[root.cell.glow] : Theme.inkFaint,
                                            root.strength * (root.glowing ? 0.85 : 0.5))
                                 : "transparent"
    }
}
