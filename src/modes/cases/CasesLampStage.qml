import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// The staging of both win screens: the children come to light under a lamp, then rise as a sheet of paper with
/// the captions and the button slides in. It plays once, when created.
Item {
    id: root

    property string title
    property string caption
    readonly property real reveal: timeline.phase(500, 1500)
    readonly property real landing: timeline.easedPhase(500, 1500)
    readonly property real rise: outBack(timeline.phase(2300, 1150))
    default property alias content: exhibit.data

    signal continued

    /// Overshoots a little before it settles.
    function outBack(phase: real): real {
        return 1 + 2.70158 * Math.pow(phase - 1, 3) + 1.70158 * Math.pow(phase - 1, 2);
    }

    anchors.fill: parent
    opacity: timeline.easedPhase(0, 500)

    CasesTimeline { id: timeline; duration: 3450; running: true }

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
            visible: root.reveal === 1
            text: Terms.text("common/continue")
            onClicked: root.continued()
        }
    }
}
