import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// The staging of both win screens: the children come to light under a lamp, then rise as a sheet of paper with
/// the captions and the button slides in. It plays once, when created.
Item {
    id: root

    property string title
    property string caption
    property real reveal: 0  ///< From 0 to 1 as the light comes on.
    property real rise: 0
    readonly property real landing: 1 - Math.pow(1 - reveal, 2)
    default property alias content: exhibit.data

    signal continued

    anchors.fill: parent
    opacity: 0

    SequentialAnimation {
        running: true

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 500; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "reveal"; to: 1; duration: 1500 }
        PauseAnimation { duration: 300 }
        NumberAnimation { target: root; property: "rise"; to: 1; duration: 1150; easing.type: Easing.OutBack }
    }

    InputBlocker {}
    Rectangle { anchors.fill: parent; color: Theme.deskDark }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height - 1920) / 2 - 110 * root.rise
        width: 1080
        height: 1400
        opacity: root.reveal
        name: "casebook/lamp"

        // The flex reaches the top of a screen of any height.
        Rectangle { x: 533; y: 1 - height; width: 14; height: root.height / 2; color: Theme.shadow }
    }

    Item {
        id: exhibit

        x: root.width / 2
        y: root.height / 2 - 60 - 340 * root.rise
        opacity: root.reveal
        scale: 1.47 - 0.47 * root.landing
    }

    Card {
        readonly property real low: root.height - 330

        anchors.horizontalCenter: parent.horizontalCenter
        y: low + (root.height / 2 + 130 - low) * root.rise
        width: Theme.dialogWidth
        height: 620
        radius: Theme.radiusLarge
        elevation: 40

        Column {
            x: Theme.margin
            y: 56
            width: parent.width - 2 * x
            spacing: Theme.space
            opacity: root.reveal

            Heading {
                width: parent.width
                height: 100
                fit: true
                text: root.title
                font.pixelSize: 80
                horizontalAlignment: Text.AlignHCenter
            }

            Divider { anchors.horizontalCenter: parent.horizontalCenter; ornament: true }

            StoryText {
                width: parent.width
                height: 110
                fit: true
                text: root.caption
                font.pixelSize: Theme.fontHeading
                horizontalAlignment: Text.AlignHCenter
            }
        }

        PrimaryButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.spaceHuge }
            width: 620
            visible: root.rise > 0
            text: Terms.text("common/continue")
            onClicked: root.continued()
        }
    }
}
