import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

/// Dims the run and shows its children over it, as `dialog` fades.
Item {
    id: root

    required property BlockDialog dialog

    anchors.fill: parent
    visible: dialog.active
    opacity: dialog.opacity

    Scrim { anchors.fill: parent }
    InputBlocker { z: 1000; visible: !root.dialog.interactable }
}
