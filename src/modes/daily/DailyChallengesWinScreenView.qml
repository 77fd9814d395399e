import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// A notepad lands on the desk, and a pencil signs the day off.
ScreenView {
    id: root

    required property DailyChallengesWinScreen panel
    readonly property bool appearing: panel.appearing

    objectName: "dailyWinScreen"
    interactable: panel.interactable
    onAppearingChanged: {
        entrance.start();
        confetti.burst();
    }

    DeskBackground {}

    SequentialAnimation {
        id: entrance

        DelayedMove { target: scene; property: "opacity"; to: 1; time: 1000 }

        ParallelAnimation {
            NumberAnimation { targets: [words, notepad]; property: "opacity"; to: 1; duration: 1000 }
            DelayedMove { target: notepad; property: "scale"; to: 1; time: 1500; ease: Easing.OutQuad }
            DelayedMove { target: pencil; property: "x"; to: 36; time: 1500; ease: Easing.InQuad }
            DelayedMove { target: pencil; property: "y"; to: -159; time: 1500; ease: Easing.InQuad }
            DelayedMove { target: pencil; property: "rotation"; to: 14.5; time: 1500; ease: Easing.OutQuad }
        }

        ParallelAnimation {
            DelayedMove { target: pencil; property: "x"; to: 105; time: 1250; ease: Easing.InBack }
            DelayedMove { target: pencil; property: "y"; to: 85; time: 1250; ease: Easing.InBack }
            DelayedMove { target: pencil; property: "rotation"; to: 0; time: 1250; ease: Easing.OutQuad }
        }
    }

    Item {
        id: scene

        anchors.fill: parent
        visible: root.appearing
        opacity: 0

        transform: Translate {
            y: root.panel.raised ? -235 : 0

            Behavior on y { NumberAnimation { duration: 1000; easing.type: Easing.OutBack } }
        }

        Sunburst { anchors.centerIn: notepad; size: 1100; opacity: 0.55 }

        Picture {
            id: notepad

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -150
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

        ColumnLayout {
            id: words

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 220
            width: 960
            spacing: Theme.spaceSmall
            opacity: 0

            Ribbon { text: Terms.text("win/congratulations") }

            Heading {
                visible: text !== ""
                text: root.panel.levelText
                color: Theme.paper
                font.pixelSize: Theme.fontTitle
                horizontalAlignment: Text.AlignHCenter
            }

            BodyText {
                text: Terms.text("daily_challenges/win_text")
                color: Theme.paperSoft
                horizontalAlignment: Text.AlignHCenter
            }
        }

        ResultSheet {
            PrimaryButton {
                icon: "calendar"
                text: Terms.text("daily_challenges/go_to_calendar")
                onClicked: root.panel.GotoSceneDailyChallenges()
            }
        }
    }

    Confetti { id: confetti }
}
