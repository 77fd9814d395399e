import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The staircase of a level. Its own size is the room that the board may use.
Item {
    id: root

    required property Board board
    /// Where the tutorial's fingers go, so that they can be above its mask.
    property Item fingerLayer: root
    /// What the board takes of the room.
    readonly property alias boardY: sheet.y
    readonly property alias boardHeight: sheet.height
    readonly property real cellSize: board.cellSize
    readonly property rect grid: board.grid
    // Lets the outermost rules show whole.
    readonly property real bleed: 3

    Component.onCompleted: board.Attach(sheet, cells, rowTitles, columnTitles)

    Binding { target: root.board; property: "bounds"; value: Qt.size(root.width, root.height); restoreMode: Binding.RestoreNone }
    // Until the board is fitted to its room, the titles keep the last cell size rather than being laid out for one
    // that lasts a moment.
    Binding {
        target: BoardStyle
        property: "cellSize"
        value: root.cellSize
        when: root.board.bounds.width > 0
        restoreMode: Binding.RestoreNone
    }
    Binding { target: root.board; property: "held"; value: touch.pressed; restoreMode: Binding.RestoreNone }

    /// A window on the sheet. What it holds is placed in the sheet's coordinates.
    component Pane: Item {
        id: pane

        default property alias content: inner.data

        Item { id: inner; x: -pane.x; y: -pane.y }
    }

    Item {
        id: sheet

        readonly property bool zoomed: root.board.zoom > 1

        objectName: "board"
        x: (root.width - width) / 2
        y: root.board.tutorial ? Math.max(0, (root.height - height - 80) / 2) : 0
        width: root.board.size.width
        height: root.board.size.height

        Item {
            x: root.grid.x
            y: root.grid.y
            width: root.grid.width
            height: root.grid.height
            clip: sheet.zoomed

            Item {
                id: cells

                x: root.board.shift.x
                y: root.board.shift.y
                scale: root.board.zoom
                transformOrigin: Item.TopLeft

                Repeater {
                    model: root.board.bands * root.board.bands

                    Rectangle {
                        required property int index
                        readonly property int column: index % root.board.bands
                        readonly property int band: Math.floor(index / root.board.bands)

                        visible: column + band < root.board.bands
                        x: column * width
                        y: band * height
                        z: -1
                        width: root.cellSize * root.board.entities
                        height: width
                        color: (column + band) % 2 ? Theme.paperTinted : Theme.paperLight
                    }
                }
            }
        }

        Pane {
            y: root.grid.y
            width: root.grid.x
            height: root.grid.height
            clip: sheet.zoomed

            Item { id: rowTitles }
        }

        Pane {
            x: root.grid.x
            width: root.grid.width
            height: root.grid.y
            clip: sheet.zoomed

            Item { id: columnTitles }
        }

        // The heavy lines go last, so that no light one cuts through them.
        Repeater {
            model: [false, true]

            Item {
                id: rules

                required property bool modelData

                Pane {
                    x: root.grid.x - root.bleed
                    width: root.grid.width + 2 * root.bleed
                    height: sheet.height + root.bleed
                    clip: sheet.zoomed

                    BoardRules { x: root.grid.x; board: root.board; horizontal: false; edges: rules.modelData }
                }

                Pane {
                    y: root.grid.y - root.bleed
                    width: sheet.width + root.bleed
                    height: root.grid.height + 2 * root.bleed
                    clip: sheet.zoomed

                    BoardRules { y: root.grid.y; board: root.board; horizontal: true; edges: rules.modelData }
                }
            }
        }

        // A panned staircase carries its outer rules away, and the titles still need an edge beside them.
        Repeater {
            model: sheet.zoomed ? [false, true] : []

            Rectangle {
                required property bool modelData
                readonly property real thickness: BoardStyle.pixel * Math.max(1, Math.round(4 / BoardStyle.pixel))

                x: modelData ? 0 : root.grid.x - thickness / 2
                y: modelData ? root.grid.y - thickness / 2 : 0
                width: modelData ? root.grid.x + root.grid.width : thickness
                height: modelData ? thickness : root.grid.y + root.grid.height
                color: Theme.deskLight
            }
        }

        Item {
            width: root.grid.x
            height: root.grid.y

            Picture {
                anchors.centerIn: parent
                width: 3 * root.cellSize
                height: width
                visible: !badge.visible
                name: "board/corner"
            }

            Rectangle {
                id: badge

                anchors.centerIn: parent
                width: 136
                height: 72
                radius: height / 2
                visible: root.board.zoomPercent > 100
                color: Theme.brass

                Text {
                    anchors.centerIn: parent
                    text: root.board.zoomPercent + "%"
                    color: Theme.ink
                    font { family: Theme.sans; pixelSize: Theme.fontBody; bold: true }

                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        MouseArea {
            id: touch

            property point origin

            anchors.fill: parent
            onPressed: mouse => origin = Qt.point(mouse.x, mouse.y)
            // Not `clicked`, which a quick second tap on the same cell would lose to `doubleClicked`.
            onReleased: root.board.TapAt(origin)
        }
    }

    Item {
        id: fingers

        // Read again when a finger appears, since the view may have moved.
        function follow() {
            const corner = sheet.mapToItem(parent, root.grid.x, root.grid.y);
            x = corner.x;
            y = corner.y;
        }

        // Each hand takes the first side on which it stays in the window, off the other cells that are pointed at and
        // off the hands placed before it, so that two cells side by side each show their own. A hand reaches from the
        // middle of its cell, 164 by 176 with its bob, to the right and down unless turned. A hand keeps its side while
        // it is shown, so that it does not jump when its neighbour's cell is done.
        function place() {
            const shown = [];
            for (let index = 0; index < spots.count; ++index) {
                const spot = spots.itemAt(index);
                if (spot && spot.finger.shown)
                    shown.push(spot);
            }
            if (shown.length === 0 || !Window.window)
                return;
            const left = mapFromItem(null, 0, 0).x;
            const right = mapFromItem(null, Window.window.width, 0).x;
            const overlaps = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                && b.y < a.y + a.height;
            const sides = [[false, false], [true, false], [false, true], [true, true]];
            const reachOf = (spot, side) => Qt.rect(spot.x + spot.width / 2 + (side[0] ? -160 : -4),
                                                    spot.y + spot.height / 2 - (side[1] ? 176 : 0), 164, 176);
            const taken = shown.filter(spot => spot.settled)
                .map(spot => reachOf(spot, [spot.finger.mirrored, spot.finger.fromAbove]));
            for (const spot of shown.filter(spot => !spot.settled)) {
                const reach = side => reachOf(spot, side);
                const inWindow = side => reach(side).x >= left && reach(side).x + reach(side).width <= right;
                const clear = side => inWindow(side) && !taken.some(hand => overlaps(hand, reach(side)))
                    && !shown.some(other => other !== spot && overlaps(Qt.rect(other.x, other.y, other.width,
                                                                               other.height), reach(side)));
                const chosen = sides.find(clear) || sides.find(inWindow) || sides[0];
                spot.finger.mirrored = chosen[0];
                spot.finger.fromAbove = chosen[1];
                spot.settled = true;
                taken.push(reach(chosen));
            }
        }

        parent: root.fingerLayer

        Repeater {
            id: spots

            // The linter knows no list of objects.
            model: root.board.tutorial ? root.board.cells : [] // qmllint disable type

            Item {
                id: spot

                required property Cell modelData
                readonly property alias finger: hand
                property bool settled: false

                x: modelData.globalCoords.x * width
                y: modelData.globalCoords.y * height
                width: root.cellSize
                height: width

                TutorialFinger {
                    id: hand

                    shown: spot.modelData.finger
                    placed: true
                    // The linter takes Qt.callLater for a property.
                    onShownChanged: {
                        spot.settled = false;
                        fingers.follow();
                        Qt.callLater(fingers.place); // qmllint disable type
                    }
                }
            }
        }
    }
}
