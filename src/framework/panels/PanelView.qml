import QtQuick
import Pondrel.Framework

/// The root of a panel's view. A view declares `required property ItsPanel panel` and binds `interactable` to it.
Item {
    id: root

    required property bool interactable
    // Whether it keeps input from the views below.
    property bool modal: true

    anchors.fill: parent

    InputBlocker {
        z: -1
        visible: root.modal
    }

    // Disabling the view instead would dim its controls.
    InputBlocker {
        z: 1000
        visible: root.modal && !root.interactable
    }
}
