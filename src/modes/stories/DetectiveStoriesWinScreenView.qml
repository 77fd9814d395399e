import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// The part just won flashes open. When it was the last, the seams melt away and the picture is held up whole.
ScreenView {
    id: root

    required property DetectiveStoriesWinScreen panel
    readonly property var picture: panel.picture
    readonly property bool appearing: panel.appearing
    readonly property SequentialAnimation ceremony: picture.complete ? pictureCompleted : partOpened
    property bool rewarding: false
    property real lift: 0  ///< How far the picture has made room for the buttons.
    property real arrival: 0

    function openPart() {
        view.opened = picture.opened;
        view.lockBackdrop = 0;
        view.lockScale = 0.75;
        Sounds.playOnce("unlock");
    }

    objectName: "eventWinScreen"
    interactable: panel.interactable
    onAppearingChanged: {
        ceremony.start();
        confetti.burst();
    }

    DeskBackground {}

    SequentialAnimation {
        id: partOpened

        DelayedMove { target: scene; property: "opacity"; to: 1; time: 1000 }

        ParallelAnimation {
            DelayedMove { target: view; property: "scale"; to: 1; time: 1000; ease: Easing.OutQuad }
            NumberAnimation { targets: [view, words]; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.OutQuad }
            PauseAnimation { duration: 1850 }

            SequentialAnimation {
                DelayedMove { target: flash; property: "opacity"; to: 1; time: 600 }
                ScriptAction { script: root.openPart() }
            }
        }

        ParallelAnimation {
            DelayedMove { target: flash; property: "opacity"; to: 0; time: 600; ease: Easing.OutQuad }
            DelayedMove { target: flash; property: "scale"; to: 1.25; time: 600; ease: Easing.OutQuad }
            DelayedMove { delay: 1000; target: view; property: "lockBackdrop"; to: 1; time: 600; ease: Easing.OutQuad }
            DelayedMove { target: view; property: "lockScale"; to: 1; time: 600; ease: Easing.OutQuad }
        }

        ParallelAnimation {
            DelayedMove { delay: 500; target: root; property: "lift"; to: 1; time: 1250; ease: Easing.OutBack }
            DelayedMove { delay: 500; target: root; property: "arrival"; to: 1; time: 1250; ease: Easing.OutBack }
        }
    }

    SequentialAnimation {
        id: pictureCompleted

        DelayedMove { target: scene; property: "opacity"; to: 1; time: 1000 }

        ParallelAnimation {
            DelayedMove { target: view; property: "scale"; to: 1; time: 1000; ease: Easing.OutQuad }
            NumberAnimation { targets: [view, words]; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.OutQuad }
        }

        ParallelAnimation {
            DelayedMove { delay: 250; target: view; property: "lockScale"; to: 0.75; time: 600 }
            DelayedMove { delay: 250; target: flash; property: "opacity"; to: 1; time: 600 }
        }

        ScriptAction { script: root.openPart() }

        ParallelAnimation {
            DelayedMove { target: flash; property: "opacity"; to: 0; time: 600; ease: Easing.OutQuad }
            DelayedMove { target: flash; property: "scale"; to: 1.25; time: 600; ease: Easing.OutQuad }
        }

        PropertyAction { target: view; property: "whole"; value: true }

        ParallelAnimation {
            DelayedMove { target: view; property: "frameOpacity"; to: 0; time: 1000 }
            DelayedMove { target: words; property: "opacity"; to: 0; time: 750 }
            DelayedMove { target: view; property: "scale"; to: 1.36; time: 1500; ease: Easing.InOutQuad }
            DelayedMove { target: view; property: "rotation"; to: -7; time: 1500; ease: Easing.InOutQuad }
        }

        PropertyAction { target: root; property: "rewarding"; value: true }
        PauseAnimation { duration: 500 }

        ParallelAnimation {
            DelayedMove { target: view; property: "rotation"; to: 0; time: 750; ease: Easing.OutQuad }
            DelayedMove { target: view; property: "scale"; to: 1; time: 750; ease: Easing.OutQuad }
            DelayedMove { target: root; property: "lift"; to: 1; time: 750; ease: Easing.OutQuad }
            DelayedMove { target: rays; property: "opacity"; to: 1; time: 750 }
            DelayedMove { target: view; property: "sealOpacity"; to: 1; time: 1250 }
            DelayedMove { target: words; property: "opacity"; to: 1; time: 500 }
            DelayedMove { target: root; property: "arrival"; to: 1; time: 1250; ease: Easing.OutBack }
        }
    }

    // A tap ends the ceremony for a player who has seen it before.
    MouseArea { anchors.fill: parent; enabled: root.ceremony.running; onClicked: root.ceremony.complete() }

    Item {
        id: scene

        anchors.fill: parent
        opacity: 0

        TurningRays { id: rays; anchors.centerIn: view; width: 1500; visible: root.rewarding; opacity: 0 }

        StoryPicture {
            id: view

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -243 - 185 * root.lift
            picture: root.picture
            opened: picture.opened - 1
            whole: false
            frameOpacity: 1
            sealOpacity: 0
            scale: 1.14
            opacity: 0

            Rectangle {
                id: flash

                x: view.cornerOf(root.picture.opened - 1).x
                y: view.cornerOf(root.picture.opened - 1).y
                width: view.part.width
                height: view.part.height
                color: Theme.paperLight
                opacity: 0
            }
        }

        ColumnLayout {
            id: words

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 235 - 185 * root.arrival
            width: 960
            spacing: Theme.spaceSmall
            opacity: 0

            Ribbon {
                text: root.rewarding ? Terms.text("events/win_reward_title").split("N").join(root.panel.pictureNumber)
                                     : Terms.text("events/win_title")
            }

            Heading {
                text: root.rewarding ? Terms.text("events/win_reward_text")
                                     : Terms.text("events/win_parts").split("@@@").join(root.picture.opened)
                color: Theme.paper
                horizontalAlignment: Text.AlignHCenter
            }

            BodyText {
                visible: !root.rewarding
                text: Terms.text("events/win_encouragement")
                color: Theme.paperSoft
                horizontalAlignment: Text.AlignHCenter
            }
        }

        ResultSheet {
            arrival: root.arrival

            PrimaryButton {
                visible: !root.picture.complete
                text: Terms.text("common/continue")
                onClicked: root.panel.Continue()
            }

            TextButton {
                Layout.fillWidth: true
                visible: !root.picture.complete
                text: Terms.text("events/back_to_event")
                onClicked: root.panel.GotoSceneDetectiveStories()
            }

            BrassButton {
                visible: root.picture.complete
                icon: "gift"
                text: Terms.text("events/get_reward")
                onClicked: root.panel.GetReward()
            }
        }
    }

    Confetti { id: confetti }
}
