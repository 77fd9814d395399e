pragma Singleton
import QtQuick

/// The look of the game: a detective's desk in daylight. Sizes are canvas units, durations milliseconds.
QtObject {
    readonly property color desk: "#23404A"
    readonly property color deskDark: "#182E36"
    readonly property color deskLight: "#345762"
    readonly property color paper: "#FBF5E9"
    readonly property color paperLight: "#FFFDF8"
    readonly property color paperTinted: "#EFE4CC"
    readonly property color paperDark: "#D9C9A6"  // Rules, outlines and the edge of a sheet.
    readonly property color paperSoft: "#BFD0D2"  // Secondary text on the desk.
    readonly property color ink: "#26252B"
    readonly property color inkSoft: "#625C55"
    readonly property color inkFaint: "#948A7A"  // Outlines and idle marks; too pale for text.
    readonly property color inkUsed: "#756D62"  // A clue that has been ticked off.
    readonly property color action: "#1F7A6D"
    readonly property color actionDark: "#14564D"
    readonly property color actionLight: "#D5E8DF"
    readonly property color brass: "#E3A935"
    readonly property color brassDark: "#AD7719"
    readonly property color brassLight: "#F8DE9A"
    readonly property color check: "#237A45"
    readonly property color checkLight: "#D9EBD3"
    readonly property color cross: "#C2412D"
    readonly property color crossDark: "#8E2C1D"
    readonly property color crossLight: "#F7DCD1"
    readonly property color hint: "#2F6FB7"
    readonly property color hintLight: "#DAE7F4"
    readonly property color welcome: "#4CD964"  // The game's name on the consent dialog.
    readonly property color mistakesFound: "#DE2626"
    readonly property color mistakesNone: "#219000"
    readonly property color blockBoard: "#12242B"
    readonly property color moreKeys: "#4D54D8"
    readonly property color eventRunning: "#F5E9C1"  // The time badge of a story event.
    readonly property color eventOver: "#F2A8A8"
    readonly property color dayEnabled: "#000000"  // The numbers of the calendar.
    readonly property color dayDisabled: "#999999"
    readonly property color cork: "#C2925A"
    readonly property color folderLocked: "#D6D6D6"
    readonly property color folderUnlocked: "#FFDFA7"
    readonly property color folderCompleted: "#B6E382"
    readonly property color boardInProcess: "#FDDDA6"
    readonly property color boardCompleted: "#ADD87C"
    readonly property color casePrice: "#4D54D8"
    readonly property color shadow: "#0C1A1F"
    readonly property color scrim: "#BF0C1A1F"

    readonly property string serif: "PT Serif"
    readonly property string sans: "PT Sans"
    readonly property string narrow: "PT Sans Narrow"  // The titles of a crowded board.

    readonly property int fontDisplay: 96
    readonly property int fontTitle: 64
    readonly property int fontHeading: 52
    readonly property int fontButton: 46
    readonly property int fontBody: 40
    readonly property int fontClue: 38
    readonly property int fontCaption: 34
    readonly property int fontMinimum: 22  // The floor for text that shrinks to fit.

    readonly property int spaceTiny: 8
    readonly property int spaceSmall: 16
    readonly property int space: 28
    readonly property int spaceLarge: 48
    readonly property int spaceHuge: 80
    readonly property int margin: 48  // Between content and the edge of the screen.

    readonly property int radiusSmall: 14
    readonly property int radius: 30
    readonly property int radiusLarge: 48

    readonly property int stroke: 3
    readonly property int lip: 8  // The thickness of a button, seen below its face.
    readonly property int iconSize: 56
    readonly property int touchSize: 112
    readonly property int buttonHeight: 132
    readonly property int headerHeight: 168
    readonly property int dialogWidth: 900

    readonly property int durationFast: 90
    readonly property int duration: 200
    readonly property int durationSlow: 450

    readonly property real disabledOpacity: 0.45

    function withAlpha(base: color, alpha: real): color {
        return Qt.rgba(base.r, base.g, base.b, alpha);
    }
}
