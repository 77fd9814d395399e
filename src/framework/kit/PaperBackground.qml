import QtQuick
import Pondrel.Framework

/// A page of a squared notebook. Fills its parent.
Rectangle {
    anchors.fill: parent
    color: Theme.paper

    Picture { anchors.fill: parent; name: "kit/paper"; fillMode: Image.PreserveAspectCrop }
}
