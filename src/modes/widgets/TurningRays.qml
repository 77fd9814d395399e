import QtQuick
import Pondrel.Framework

/// Rays that keep turning for as long as they are visible.
Picture {
    id: root

    height: width
    name: "kit/sunburst"
    tint: Theme.brass

    NumberAnimation on rotation { running: root.visible; loops: Animation.Infinite; from: 0; to: 360; duration: 10000 }
}
