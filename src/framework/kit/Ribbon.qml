import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A banner with folded tails, for the title of a win or a reward.
Item {
    id: root

    property string text
    property color color: Theme.cross
    property color textColor: color.hslLightness > 0.5 ? Theme.ink : Theme.paperLight
    property int fontSize: Theme.fontTitle

    implicitWidth: 860
    implicitHeight: 160
    Layout.alignment: Qt.AlignCenter

    Repeater {
        model: 2

        Picture {
            required property int index

            x: index === 0 ? 0 : root.width - width
            y: root.height - height
            width: band.height
            height: band.height
            name: "kit/ribbon_tail"
            tint: Qt.darker(root.color, 1.3)
            mirror: index === 1

            Picture {
                anchors.fill: parent
                name: "kit/ribbon_fold"
                tint: Qt.darker(root.color, 2)
                mirror: parent.mirror
            }
        }
    }

    Rectangle {
        id: band

        x: height * 0.625
        width: root.width - 2 * x
        height: root.height * 0.8
        radius: 4
        color: root.color

        Repeater {
            model: [0.08, 0.92]

            Rectangle {
                required property real modelData

                y: band.height * modelData - height / 2
                width: band.width
                height: Theme.stroke
                color: Theme.withAlpha(Theme.brassLight, 0.55)
            }
        }

        Heading {
            anchors.fill: parent
            anchors.margins: Theme.spaceSmall
            anchors.leftMargin: Theme.space
            anchors.rightMargin: Theme.space
            text: root.text
            fit: true
            color: root.textColor
            font.pixelSize: root.fontSize
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
