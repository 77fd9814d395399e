import QtQuick
import Pondrel.Framework

/// Fills its parent, less what a notch or a system bar covers.
Item {
    property bool ignoreTop: false
    property bool ignoreBottom: false

    signal complete

    anchors.fill: parent
    anchors.topMargin: ignoreTop ? 0 : Display.topInset
    anchors.bottomMargin: ignoreBottom ? 0 : Display.bottomInset

    Component.onCompleted: complete()
}
