import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A cardboard folder with papers sticking out. Children lie on its cover.
Item {
    id: root

    property color color: Theme.folderUnlocked
    property string label  ///< On the tab.
    property string title
    default property alias content: cover.data

    width: 460
    height: 472

    Card { y: 48; width: root.width; height: root.height - y; color: Qt.darker(root.color, 1.22) }

    Rectangle {
        width: 200
        height: 110
        radius: Theme.radiusSmall
        color: Qt.darker(root.color, 1.22)

        ControlLabel {
            x: Theme.spaceSmall
            width: parent.width - 2 * x
            height: 62
            text: root.label
            font.pixelSize: Theme.fontCaption
        }
    }

    Rectangle { x: 30; y: 72; width: 404; height: 120; rotation: 1.5; antialiasing: true; color: Theme.paperTinted }
    Rectangle { x: 20; y: 76; width: 410; height: 120; rotation: -1.5; antialiasing: true; color: Theme.paperLight }

    Rectangle {
        id: cover

        y: 98
        width: root.width
        height: root.height - y
        radius: Theme.radius
        color: root.color

        Heading {
            x: Theme.space
            y: Theme.spaceSmall
            width: parent.width - 2 * x
            height: 104
            fit: true
            text: root.title
            font.pixelSize: 44
            lineHeight: 0.9
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
