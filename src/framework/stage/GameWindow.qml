import QtQuick
import Pondrel.Framework

Window {
    id: window

    readonly property alias canvas: canvas
    readonly property real unit: Math.max(0.01, Math.min(width / 1080, height / 1920))

    title: "Pondrel"
    color: Theme.desk
    minimumWidth: 200
    minimumHeight: 200

    // Grows taller for a narrow window, and wider up to 3:4. Beyond that the desk shows at its sides.
    Item {
        id: canvas

        x: Math.round((window.width - width * scale) / 2)
        width: Math.min(window.width / scale, 1440)
        height: window.height / scale
        scale: window.unit
        transformOrigin: Item.TopLeft
        clip: x > 0
    }
}
