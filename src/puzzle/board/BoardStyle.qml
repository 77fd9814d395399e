pragma Singleton
import QtQuick
import Pondrel.Framework

/// What the board's pooled views share.
QtObject {
    /// By Cell.Mark: names both the picture and the state's term.
    readonly property var marks: ["empty", "check", "cross", "auto_cross", "hint_check", "hint_cross"]
    /// By Cell.Glow.
    readonly property var glows: [Theme.hint, Theme.cross, Theme.brass]

    /// Set by the board on show.
    property real cellSize: 80
    /// Twice the size shown, so that marks stay sharp at full zoom.
    readonly property int markSide: 2 * Math.ceil(cellSize * Display.pixelsPerUnit)
    readonly property size markPixels: Qt.size(markSide, markSide)
    readonly property real pixel: 1 / Display.pixelsPerUnit

    /// Made for a cell when it plays them, rather than kept in every cell.
    readonly property Component punch: Component {
        NumberAnimation { property: "scale"; from: 1.3; to: 1; duration: 150; running: true; onFinished: destroy() }
    }
    // By path, since the sparks see this singleton and a type of theirs here would make a cycle.
    readonly property Component sparks: Qt.createComponent("CellSparks.qml")
}
