import QtQuick
import Pondrel.Framework
import Pondrel.Shell

PanelView {
    id: root

    required property SplashScreen splash

    component Mark: Picture {
        id: mark

        property int delay

        width: 240
        height: 240

        // The first step keeps it hidden through the delay.
        SequentialAnimation on opacity {
            NumberAnimation { from: 0; to: 0; duration: mark.delay }
            NumberAnimation { to: 1; duration: 1200; easing.type: Easing.OutQuad }
            NumberAnimation { to: 0; duration: 1000; easing.type: Easing.OutQuad }
        }

        SequentialAnimation on scale {
            PauseAnimation { duration: mark.delay }
            NumberAnimation { to: 1.13; duration: 2000; easing.type: Easing.OutQuad }
        }
    }

    interactable: false

    // The cover hides these two at first, so the first frame need not wait for them.
    DeskBackground { asynchronous: true }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -200
        width: 1040
        height: 860
        name: "shell/desk_still_life"
        asynchronous: true

        NumberAnimation on scale {
            running: root.splash.completed
            to: 0.3
            duration: 30000
            easing.type: Easing.OutQuad
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.deskDark

        NumberAnimation on opacity {
            running: root.splash.completed
            to: 0
            duration: 1000
            easing.type: Easing.OutQuad
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: Theme.spaceHuge
        visible: !root.splash.completed

        Mark { name: "shell/mark_owl" }
        Mark { name: "shell/mark_grid"; delay: 200 }
        Mark { name: "shell/mark_nib"; delay: 400 }
    }
}
