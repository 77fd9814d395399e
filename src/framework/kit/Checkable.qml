import QtQuick
import Pondrel.Framework

/// The base of two-state controls. It never changes `checked` itself: bind that, and act on `toggled`.
Pressable {
    property bool checked: false

    signal toggled

    sound: "toggle"
    onClicked: toggled()

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: press()
}
