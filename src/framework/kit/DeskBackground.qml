import QtQuick
import Pondrel.Framework

/// The desk top with daylight across it. Fills its parent.
Picture {
    anchors.fill: parent
    name: "kit/desk"
    fillMode: Image.PreserveAspectCrop
    smooth: false
}
