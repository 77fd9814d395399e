import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// Shows its children as far as `group` has faded in.
Item {
    id: root

    required property CasesFadeGroup group
    property bool interactable: group.interactive

    visible: group.shown
    opacity: group.alpha

    InputBlocker { z: 1000; visible: !root.interactable }
}
