import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// "Mistakes: 1/3", which flashes red for a mistake and green for a second chance.
BodyText {
    id: root

    required property LivesPresenter lives
    property color flash

    visible: lives.visible
    text: Terms.filled("game/mistakes", lives.mistakes).replace("@@@", lives.maxLives)
    color: Theme.paper
    font.bold: true
    wrapMode: Text.NoWrap

    Connections {
        target: root.lives

        function onPunched(decreased: bool) {
            root.flash = Qt.lighter(decreased ? Theme.cross : Theme.check, 1.5);
            punch.restart();
        }
    }

    SequentialAnimation {
        id: punch

        ParallelAnimation {
            ColorAnimation { target: root; property: "color"; to: root.flash; duration: 250 }
            NumberAnimation { target: root; property: "scale"; from: 1.3; to: 1; duration: 250; easing.type: Easing.OutBack }
        }

        ColorAnimation { target: root; property: "color"; to: Theme.paper; duration: 250 }
    }
}
