import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A strip as wide as the screen, with the neighbours of the middle element peeping in from the sides.
/// Each child places itself at `xOf(its index)`.
MouseArea {
    id: root

    required property HorizontalCarouselController controller
    required property real elementWidth
    readonly property real peep: 60
    readonly property real step: (width + elementWidth) / 2 - peep

    function xOf(index: int): real {
        const pulled = controller.detector.swipeThreshold * controller.pull;
        return (width - elementWidth) / 2 + step * (index - controller.position) - pulled;
    }

    objectName: "carousel"
    cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
    onPressed: mouse => controller.detector.Press(Qt.point(mouse.x, mouse.y))
    onPositionChanged: mouse => controller.detector.Move(Qt.point(mouse.x, mouse.y))
    onReleased: controller.detector.Release()
    onCanceled: controller.detector.Release()
}
