import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// A cell's mark and flash. There are hundreds, so its paper, its rules and its taps are the board's, and its punch
/// and its sparks exist only while they play.
Rectangle {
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
            sparks = BoardStyle.sparks.createObject(root, { color: color, width: Qt.binding(() => root.width),
                                                              height: Qt.binding(() => root.height) });
    }

    z: sparkMark !== Cell.None ? 1 : 0
    // The flash is the cell's own colour, which draws nothing while clear. A translucent colour, unlike an opacity,
    // lets a whole wave be drawn at once.
    color: strength > 0 ? Qt.alpha(glowing ? BoardStyle.glows[cell.glow] : Theme.inkFaint,
                                   strength * (glowing ? 0.85 : 0.5))
                        : "transparent"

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
        // Under the flash, which is the cell's own colour.
        z: -1
        visible: root.cell.icon !== Cell.None
        // Qt.size is a QSizeF, which the image rounds to whole pixels.
        sourceSize: BoardStyle.markPixels // qmllint disable type
        source: root.mark !== "empty" ? "image://art/board/" + root.mark : ""
    }
}
