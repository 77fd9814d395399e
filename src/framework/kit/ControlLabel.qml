import QtQuick
import Pondrel.Framework

/// One line of a control's own text. It shrinks to its width, and leaves the accessible name to the control.
BodyText {
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    wrapMode: Text.NoWrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Accessible.ignored: true
}
