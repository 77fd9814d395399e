pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// An event's picture on its mount: the parts that are open, a lock on the next, and the rest in the dark.
/// The look follows `picture` unless a screen takes a property over to animate it. Children lie on the picture.
Card {
    id: root

    required property var picture
    property real side: 744
    property int opened: picture.opened
    property bool whole: picture.complete  ///< Shows it in one piece.
    property real partsOpacity: 1
    property real frameOpacity: whole ? 0 : 1
    property real sealOpacity: whole ? 1 : 0
    property bool locked: !whole && opened >= 0 && opened < picture.parts
    property real lockBackdrop: 1
    property real lockScale: 1
    default property alias content: overlay.data
    readonly property real unit: side / 744
    readonly property size part: Qt.size(side / picture.columns, side / picture.rows)

    function cornerOf(index: int): point {
        return Qt.point(index % picture.columns * part.width, Math.floor(index / picture.columns) * part.height);
    }

    implicitWidth: side + 56 * unit
    implicitHeight: implicitWidth
    radius: Theme.radiusSmall
    color: Theme.paperLight

    Accessible.role: Accessible.Graphic
    Accessible.name: Terms.text(picture.titleTerm)
    Accessible.description: Math.max(0, Math.min(picture.opened, picture.parts)) + "/" + picture.parts

    Rectangle {
        anchors.centerIn: parent
        width: root.side
        height: root.side
        color: Theme.deskDark

        Art { opacity: root.whole ? 1 : 0.5 }

        Rectangle { anchors.fill: parent; visible: !root.whole; color: Theme.withAlpha(Theme.desk, 0.62) }

        Repeater {
            model: root.whole ? 0 : root.picture.columns * root.picture.rows

            Part {
                id: tile

                visible: index < root.opened
                opacity: root.partsOpacity
                clip: true

                Art { x: -tile.x; y: -tile.y }
            }
        }

        Part {
            index: root.opened
            visible: root.locked

            Rectangle { anchors.fill: parent; color: Theme.withAlpha(Theme.brass, 0.3); opacity: root.lockBackdrop }

            Medal { anchors.centerIn: parent; width: 120 * root.unit; scale: root.lockScale; color: Theme.brass; icon: "lock" }
        }

        Repeater {
            model: root.picture.columns * root.picture.rows

            Part {
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -border.width / 2
                    visible: opacity > 0
                    opacity: root.frameOpacity
                    color: "transparent"
                    border.color: root.color
                    border.width: Math.max(3, 6 * root.unit)
                }
            }
        }

        Item { id: overlay; anchors.fill: parent }
    }

    Medal {
        x: root.width - 0.85 * width
        y: -0.15 * width
        width: 132 * root.unit
        visible: opacity > 0
        opacity: root.sealOpacity
        color: Theme.check
        icon: "check"
    }

    component Art: Picture {
        width: root.side
        height: root.side
        name: root.picture.art
    }

    component Part: Item {
        required property int index

        x: root.cornerOf(index).x
        y: root.cornerOf(index).y
        width: root.part.width
        height: root.part.height
    }
}
