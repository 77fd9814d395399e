import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// A slot's touch area and its piece, wherever that is carried.
Item {
    id: root

    // The table makes its pieces, so naming its type here would make the two files need each other.
    required property Item table
    required property Shape shape
    property string name

    z: shape.inHand ? 2 : 1

    Item {
        readonly property point center: root.table.toUnits(root.shape.center) // qmllint disable type

        x: center.x
        y: center.y
        scale: root.shape.scale

        BlockCluster {
            id: cluster

            blocks: root.shape.blocks
            cell: root.table.cell // qmllint disable type
            art: root.shape.playable ? root.table.board.look + "/block" : "blocks/spent" // qmllint disable type
            blockScale: root.shape.blockScale
        }
    }

    ParallelAnimation {
        id: popIn

        NumberAnimation {
            target: cluster
            property: "scale"
            from: 0
            to: 1
            duration: root.shape.popInTime
            easing { type: Easing.OutElastic; amplitude: 2; period: 1 }
        }

        NumberAnimation {
            target: cluster
            property: "opacity"
            from: 0
            to: 1
            duration: root.shape.popInTime
            easing.type: Easing.OutSine
        }
    }

    Connections {
        target: root.shape

        function onAppeared() { popIn.restart(); }
    }

    MouseArea {
        id: area

        readonly property point home: root.table.toUnits(root.shape.home) // qmllint disable type
        // A tap must not lift the piece, which could drop it on the bottom row.
        readonly property real slack: 12
        property point start
        property bool dragging: false

        function isOnScreen(mouse): bool {
            const pixel = mapToItem(null, mouse.x, mouse.y);
            return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= Window.width && pixel.y <= Window.height;
        }

        x: home.x - width / 2
        y: home.y - height / 2
        width: root.shape.reach * root.table.cell // qmllint disable type
        height: width
        visible: root.shape.blocks.length > 0
        enabled: root.shape.playable
        cursorShape: !enabled ? Qt.ArrowCursor : pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
        onPressed: mouse => {
            start = Qt.point(mouse.x, mouse.y);
            dragging = false;
        }
        onPositionChanged: mouse => {
            const pointer = root.table.toCells(mapToItem(root.table, mouse.x, mouse.y));
            if (!isOnScreen(mouse)) {
                root.shape.Release();
            } else if (dragging) {
                root.shape.DragTo(pointer);
            } else if (Math.hypot(mouse.x - start.x, mouse.y - start.y) > slack) {
                dragging = true;
                root.shape.Grab(pointer);
            }
        }
        onReleased: root.shape.Release()
        onCanceled: root.shape.Release()

        Accessible.role: Accessible.Grip
        Accessible.name: root.name
        Accessible.description: enabled ? "" : Terms.text("blocks/piece_does_not_fit")
    }
}
