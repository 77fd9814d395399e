import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// The time-over dialog as part of a screen, over which it lies while it is open.
Scrim {
    id: root

    required property DetectiveStoriesSelectionMenuOnCasesScreen dialog

    anchors.fill: parent
    visible: dialog.open

    TimeOverCard {
        extension: root.dialog.extension
        onExtendClicked: root.dialog.ExtendEvent()
        onCloseClicked: root.dialog.HideFinishedDetectiveStoryDialog()
    }
}
