import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A drawing pin stuck in at `at`.
Picture {
    property point at

    x: at.x - width / 2
    y: at.y - height / 2
    width: 64
    height: 64
    name: "casebook/pin"
}
