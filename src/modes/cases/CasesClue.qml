import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A level on the clue board. Its origin is its pin, with the picture's card above.
Item {
    id: root

    required property int index
    required property int type
    required property string number
    required property point pin
    required property point nextPin
    required property bool inProgress
    required property var picture
    required property Item threadLayer
    property bool selected: false
    readonly property bool passed: type === CasesCluesMenu.Passed
    readonly property bool closed: type === CasesCluesMenu.Unavailable
    // How far each step of the opening has come.
    readonly property real pictureIn: passed ? opening.phase(1000, 500) : 0
    readonly property real stickerIn: opening.phase(2000, 500)
    readonly property real threadIn: passed ? opening.phase(3000, 500) : 0
    readonly property bool found: pictureIn > 0
    property real glow: selected ? 1 : 0
    /// A clue just won still shines until its picture comes.
    readonly property real shine: Math.max(glow, passed ? 1 - pictureIn : 0)

    signal clicked

    /// Plays the finding of this clue.
    function open() {
        opening.start();
    }

    x: pin.x
    y: pin.y
    onFoundChanged: {
        if (found && opening.running)
            Sounds.playOnce("clue");
    }

    CasesTimeline { id: opening; duration: 3500 }

    CasesThread {
        parent: root.threadLayer
        from: root.pin
        to: root.nextPin
        open: root.threadIn
        dotColor: Theme.withAlpha(Theme.ink, 0.45)
    }

    Pressable {
        x: -width / 2
        y: -height
        width: 400
        height: 400
        pressedScale: root.closed ? 1 : 0.98
        text: Terms.text("cases/clue") + " " + root.number
        Accessible.description: root.passed ? caption.text : root.closed ? Terms.text("cases/locked") : ""
        onClicked: root.clicked()

        Card {
            anchors.fill: parent
            radius: Theme.radiusSmall
            rotation: root.index % 2 ? -2 : 2
            antialiasing: true
            elevation: root.closed ? 0 : 18
            color: root.closed ? Qt.darker(Theme.cork, 1.14) : root.passed ? Theme.paperTinted : Theme.paper
            border { width: root.selected ? 8 * root.glow : 0; color: Theme.action }

            Icon {
                anchors.centerIn: parent
                size: root.closed ? 120 : 190
                name: root.closed ? "lock" : "magnifier"
                color: root.closed ? Qt.darker(Theme.cork, 1.6) : Theme.paperDark
                opacity: 1 - root.pictureIn
            }

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 60 * (1 - opening.outQuad(root.pictureIn))
                width: 368
                height: width
                name: root.passed ? root.picture.art : ""
                opacity: root.pictureIn
                scale: 1.33 - 0.33 * opening.outQuad(root.pictureIn)
            }
        }
    }

    Card {
        x: -width / 2
        y: 12
        width: 420
        height: 124
        radius: Theme.spaceTiny
        elevation: 8
        visible: root.passed
        opacity: root.stickerIn
        scale: 1.18 - 0.18 * opening.outQuad(root.stickerIn)

        Rectangle {
            id: sticker

            width: 84
            height: parent.height
            radius: parent.radius
            color: Theme.brass

            Heading { anchors.centerIn: parent; text: root.number; font.pixelSize: Theme.fontButton }
        }

        StoryText {
            id: caption

            anchors { fill: parent; margins: Theme.spaceSmall; leftMargin: sticker.width + Theme.spaceSmall }
            fit: true
            lineHeight: 0.92
            font.pixelSize: Theme.fontCaption
            text: Terms.text(root.picture.captionTerm)
        }
    }

    Badge {
        x: -width / 2
        y: -420
        visible: root.inProgress
        color: Theme.hint
        text: Terms.text("cases/in_progress")
    }

    Picture {
        id: rays

        anchors.centerIn: parent
        width: 264
        height: width
        visible: opacity > 0
        opacity: root.shine
        scale: root.selected ? 0.5 + 0.5 * opening.outQuad(root.shine) : 1 - 0.5 * opening.outQuad(root.pictureIn)
        name: "kit/sunburst"
        tint: Theme.brass

        // One turn, so that a board left alone draws no frames.
        NumberAnimation on rotation { running: rays.visible; from: 0; to: 360; duration: 10000 }
    }

    CasesPin { name: root.closed ? "casebook/pin_grey" : "casebook/pin"; scale: root.closed ? 0.6 : 1 }
    CasesPin { name: "casebook/pin_brass"; opacity: root.shine }
}
