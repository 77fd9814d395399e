import QtQuick
import Pondrel.Framework

/// The desk top with daylight across it. Fills its parent.
Rectangle {
    anchors.fill: parent
    color: Theme.desk

    Picture { anchors.fill: parent; name: "kit/desk"; fillMode: Image.PreserveAspectCrop }
}
