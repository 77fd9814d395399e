import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// Today's challenge in the main menu.
Card {
    id: root

    required property DailyChallengesSelectionMenu tile

    signal playClicked

    objectName: "dailyTile"
    implicitHeight: 192
    visible: tile.showed
    Layout.fillWidth: true

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.spaceSmall + Theme.spaceTiny
        spacing: Theme.space

        CalendarLeaf {
            implicitWidth: 152
            implicitHeight: 144
            rotation: 3
            month: Terms.text(root.tile.monthTerm)

            Heading { anchors.centerIn: parent; text: root.tile.day; font.pixelSize: Theme.fontTitle }
        }

        Heading {
            Layout.fillHeight: true
            fit: true
            text: Terms.text("daily_challenges/title")
            font.pixelSize: Theme.fontButton
        }

        PrimaryButton {
            objectName: "dailyTilePlay"
            Layout.fillWidth: false
            Layout.preferredWidth: 340
            implicitHeight: Theme.touchSize
            text: Terms.text(root.tile.buttonTerm)
            Accessible.name: Terms.text("daily_challenges/title") + ": " + text
            onClicked: root.playClicked()
        }
    }
}
