import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// A notepad lands on the desk, a pencil signs it off, and a sheet with the buttons slides up.
ScreenView {
    id: root

    required property WinScreen panel
    readonly property int beat: 1000
    readonly property bool revealed: panel.revealed
    readonly property bool offersLevel: panel.offer === WinScreen.Next || panel.offer === WinScreen.Random
    property real arrival: 0  ///< How far the last move, which brings the buttons, has got.

    interactable: panel.interactable
    // The other modes have win screens of their own.
    visible: panel.levelTerm !== ""
    onRevealedChanged: {
        entrance.start();
        confetti.burst();
    }

    DeskBackground {}

    SequentialAnimation {
        id: entrance

        NumberAnimation { target: scene; property: "opacity"; to: 1; duration: root.beat }

        ParallelAnimation {
            NumberAnimation { targets: [lines, notepad]; property: "opacity"; to: 1; duration: root.beat }
            NumberAnimation { target: notepad; property: "scale"; to: 1; duration: 1.5 * root.beat; easing.type: Easing.OutQuad }
            PencilMove { destination: Qt.point(36, -159); tilt: 14.5; duration: 1.5 * root.beat; curve: Easing.InQuad }
        }

        PencilMove { destination: Qt.point(105, 85); duration: 1.25 * root.beat; curve: Easing.InBack }
        NumberAnimation { target: root; property: "arrival"; to: 1; duration: 1000; easing.type: Easing.OutBack }
    }

    component PencilMove: ParallelAnimation {
        id: move

        property point destination
        property real tilt: 0
        property int duration
        property int curve

        NumberAnimation { target: pencil; property: "x"; to: move.destination.x; duration: move.duration; easing.type: move.curve }
        NumberAnimation { target: pencil; property: "y"; to: move.destination.y; duration: move.duration; easing.type: move.curve }
        NumberAnimation { target: pencil; property: "rotation"; to: move.tilt; duration: move.duration }
    }

    // A tap ends the ceremony for a player who has seen it before.
    MouseArea {
        anchors.fill: parent
        enabled: entrance.running
        onClicked: {
            entrance.stop();
            scene.opacity = lines.opacity = notepad.opacity = notepad.scale = 1;
            hurry.start();
        }

        ParallelAnimation {
            id: hurry

            PencilMove { destination: Qt.point(105, 85); duration: Theme.duration; curve: Easing.OutQuad }
            NumberAnimation { target: root; property: "arrival"; to: 1; duration: Theme.duration }
        }
    }

    Item {
        id: scene

        anchors.fill: parent
        opacity: 0

        Item {
            x: parent.width / 2
            y: parent.height / 2 - 235 * root.arrival

            Sunburst { anchors.centerIn: notepad; size: 1100; visible: root.revealed; opacity: 0.55 }

            Picture {
                id: notepad

                x: -width / 2
                y: -190 - height / 2
                width: 470
                height: 564
                name: "game/notepad"
                scale: 1.3
                opacity: 0

                Item {
                    anchors.centerIn: parent

                    // Its origin is the pencil's point.
                    Item {
                        id: pencil

                        x: -7
                        y: -61

                        Picture { x: -18; y: 18 - height; width: 330; height: width; name: "game/pencil" }
                    }
                }
            }

            Column {
                id: lines

                anchors.horizontalCenter: parent.horizontalCenter
                y: 170
                width: 960
                spacing: Theme.spaceSmall
                opacity: 0

                Ribbon { anchors.horizontalCenter: parent.horizontalCenter; text: Terms.text("win/congratulations") }

                Heading {
                    width: parent.width
                    text: {
                        const level = Terms.text(root.panel.levelTerm).split("@@@").join(root.panel.levelNumber);
                        return (level + " " + Terms.text(root.panel.completedTerm)).trim();
                    }
                    color: Theme.paper
                    font.pixelSize: Theme.fontTitle
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - (buttons.height + 2 * buttons.y + Display.bottomInset + Theme.spaceHuge) * root.arrival
            width: 960
            height: 1000
            radius: Theme.radiusLarge
            visible: root.arrival > 0

            Column {
                id: buttons

                x: Theme.spaceHuge
                y: Theme.spaceHuge
                width: parent.width - 2 * x
                spacing: Theme.space

                PrimaryButton {
                    width: parent.width
                    text: Terms.text(["win/main_menu", "common/continue", "win/next_level", "win/random_level"][root.panel.offer])
                    onClicked: {
                        if (root.offersLevel)
                            root.panel.NextLevel();
                        else if (root.panel.offer === WinScreen.Continuation)
                            root.panel.Continue();
                        else
                            root.panel.GoToMainMenu();
                    }
                }

                TextButton {
                    width: parent.width
                    visible: root.offersLevel
                    text: Terms.text("win/main_menu")
                    onClicked: root.panel.GoToMainMenu()
                }
            }
        }
    }

    Confetti { id: confetti }
}
