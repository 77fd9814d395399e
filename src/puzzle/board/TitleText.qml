import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The words of a board title, turned with it and shrunk until they fit.
Text {
    required property BoardTitle title
    /// The strip's extent along the text and across it.
    property real length: title.vertical ? parent.height : parent.width
    property real depth: title.vertical ? parent.width : parent.height

    anchors.centerIn: parent
    width: length
    height: depth
    rotation: title.vertical ? -90 : 0
    leftPadding: depth * 0.1
    rightPadding: leftPadding
    verticalAlignment: Text.AlignVCenter
    text: title.text
    textFormat: Text.PlainText
    fontSizeMode: Text.Fit
    minimumPixelSize: 14

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
