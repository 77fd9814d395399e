import QtQuick
import Pondrel.Framework

/// An animated widget around a `button`, which takes presses only while the widget is shown.
UiAnimatedWidget {
    id: root

    property Pressable button
    property Animation clickAnimation
    property bool interactable: true

    signal clicked

    onIsShowedChanged: interactable = isShowed

    Binding {
        target: root.button
        property: "enabled"
        value: root.interactable
        when: root.button !== null
    }

    Connections {
        target: root.button

        function onClicked() {
            if (root.clickAnimation)
                root.clickAnimation.restart();
            root.clicked();
        }
    }
}
