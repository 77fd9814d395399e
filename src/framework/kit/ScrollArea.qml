import QtQuick
import Pondrel.Framework

/// Scrolls its children vertically, with a thin indicator while there is more to see. Give a child
/// `width: parent.width` and a height of its own; the content reaches down to the lowest child.
Flickable {
    id: root

    property color indicatorColor: Theme.inkFaint
    readonly property bool scrollable: contentHeight > height + 1
    readonly property real lowestEdge: {
        const items = contentItem.children;
        let lowest = 0;
        for (let i = 0; i < items.length; ++i)
            lowest = Math.max(lowest, items[i].y + items[i].height);
        return lowest;
    }

    clip: true
    contentWidth: width
    contentHeight: extent.settled
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: scrollable ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    // The defaults are meant for pixels, which are larger than canvas units.
    maximumFlickVelocity: 6000
    flickDeceleration: 3500

    // Resizing the content can disturb its children again, which a direct binding reports as a loop.
    QtObject {
        id: extent

        property real settled: 0
    }

    Binding { target: extent; property: "settled"; value: root.lowestEdge; delayed: true }

    // A child of the frame, not of the content, so it stays put.
    Rectangle {
        readonly property real travelled: root.scrollable ? root.contentY / (root.contentHeight - root.height) : 0

        parent: root
        x: root.width - width - 4
        y: (root.height - height) * Math.max(0, Math.min(1, travelled))
        width: 8
        height: Math.max(Theme.spaceHuge, root.height * root.visibleArea.heightRatio)
        visible: root.scrollable
        radius: width / 2
        color: root.indicatorColor
        opacity: root.moving ? 0.9 : 0.45

        Behavior on opacity { NumberAnimation { duration: Theme.duration } }
    }
}
