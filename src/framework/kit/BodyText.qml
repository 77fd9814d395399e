import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Running text in the sans face, and the base of the other texts. It wraps, and fills the width of a layout.
Text {
    property bool fit: false  ///< Shrinks the type until the text fits its box; give it both a width and a height.

    color: Theme.ink
    font.family: Theme.sans
    font.pixelSize: Theme.fontBody
    fontSizeMode: fit ? Text.Fit : Text.FixedSize
    minimumPixelSize: Theme.fontMinimum
    // Breaking inside a word would count as fitting.
    wrapMode: fit ? Text.WordWrap : Text.Wrap
    verticalAlignment: fit ? Text.AlignVCenter : Text.AlignTop
    linkColor: Theme.hint
    Layout.fillWidth: true

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
