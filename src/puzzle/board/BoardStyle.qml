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
}
