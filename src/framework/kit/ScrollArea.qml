import QtQuick
import Pondrel.Framework

/// Scrolls its children vertically, with a thin indicator while there is more to see. Give it one child with
/// `width: parent.width`; the content height follows that child unless `contentHeight` is set.
Flickable {
    id: root

    property color indicatorColor: Theme.inkFaint
    readonly property bool scrollable: contentHeight > height + 1

    clip: true
    contentWidth: width
    contentHeight: contentItem.childrenRect.y + contentItem.childrenRect.height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: scrollable ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
    // The defaults are meant for pixels, which are larger than canvas units.
    maximumFlickVelocity: 6000
    flickDeceleration: 3500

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
