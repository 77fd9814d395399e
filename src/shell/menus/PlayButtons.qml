import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

ColumnLayout {
    id: root

    required property MainMenuPlayButtonSection section

    Layout.alignment: Qt.AlignCenter
    Layout.maximumWidth: 760
    Layout.fillHeight: false
    spacing: Theme.space

    BrassButton {
        visible: root.section.continueShown
        icon: "play"
        fontSize: Theme.fontHeading
        text: Terms.text("main_menu/continue")
        detail: root.section.continueLabel
        onClicked: root.section.Continue()

        NewBadge { visible: root.section.continueIsNew }
    }

    BrassButton {
        Layout.preferredHeight: 168
        visible: root.section.playShown
        icon: "play"
        fontSize: Theme.fontTitle
        text: Terms.text("main_menu/play")
        onClicked: root.section.Play()
    }

    LabelButton {
        visible: !root.section.playShown
        color: Theme.deskLight
        text: Terms.text("main_menu/new_game")
        onClicked: root.section.ShowDifficultySelectionMenu()
    }
}
