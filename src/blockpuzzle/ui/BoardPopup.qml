import QtQuick
import Pondrel.Framework

/// A figure with an optional `title` that pops up over the board and floats away.
Item {
    id: root

    property string title
    property color color: Theme.paperLight
    property int hold: 0  ///< Milliseconds at rest before it rises.
    property real amplitude: 1.7
    property real period: 0.3

    function show(figure: string) {
        value.text = figure;
        flight.restart();
    }

    z: 4
    visible: flight.running

    Rectangle {
        id: plate

        x: -width / 2
        width: words.width + 2 * Theme.spaceLarge
        height: words.height + 2 * Theme.spaceSmall
        radius: Theme.radiusLarge
        color: Theme.withAlpha(Theme.deskDark, 0.92)
        border.width: 2 * Theme.stroke
        border.color: root.color
        transform: Translate { y: -plate.height / 2 }

        Row {
            id: words

            anchors.centerIn: parent
            spacing: Theme.space

            Heading {
                anchors.baseline: value.baseline
                visible: text !== ""
                text: root.title
                color: Theme.paperLight
                font.pixelSize: Theme.fontTitle
            }

            Heading { id: value; color: root.color; font.pixelSize: Theme.fontDisplay }
        }
    }

    SequentialAnimation {
        id: flight

        PropertyAction { target: plate; property: "y"; value: 0 }

        ParallelAnimation {
            NumberAnimation {
                target: plate
                property: "scale"
                from: 0
                to: 1
                duration: 500
                easing { type: Easing.OutElastic; amplitude: root.amplitude; period: root.period }
            }

            NumberAnimation { target: plate; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
        }

        PauseAnimation { duration: root.hold }

        ParallelAnimation {
            NumberAnimation { target: plate; property: "y"; from: 0; to: -400; duration: 750; easing.type: Easing.OutCubic }
            NumberAnimation { target: plate; property: "opacity"; from: 1; to: 0; duration: 500; easing.type: Easing.OutCubic }
        }
    }
}
