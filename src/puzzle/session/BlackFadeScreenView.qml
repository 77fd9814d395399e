import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

ScreenView {
    id: root

    required property BlackFadeScreen panel

    interactable: panel.interactable

    Rectangle {
        anchors.fill: parent
        color: root.panel.color
    }

    Loader {
        anchors.centerIn: parent
        active: root.panel.showsTitle

        sourceComponent: Column {
            spacing: Theme.spaceLarge

            // It comes down like a stamp on a closed file.
            NumberAnimation on scale { from: 1.5; to: 1; duration: Theme.durationSlow; easing.type: Easing.OutBack }

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                height: width
                name: "board/seal"
            }

            Text {
                width: Theme.dialogWidth
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Terms.text("board/level_complete")
                color: Theme.ink
                font { family: Theme.serif; pixelSize: Theme.fontDisplay; bold: true }

                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}
