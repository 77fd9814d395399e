import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A groove that fills as `value` goes from 0 to 1; `text` is its accessible name.
Rectangle {
    id: root

    property real value: 0
    property string text
    property bool dark: false  ///< True when it stands on the desk.
    property color fillColor: Theme.brass
    property bool animated: true

    implicitWidth: 600
    implicitHeight: 36
    radius: height / 2
    color: dark ? Theme.deskDark : Theme.paperTinted
    border.width: Theme.stroke
    border.color: dark ? Theme.deskLight : Theme.paperDark
    Layout.fillWidth: true

    Accessible.role: Accessible.ProgressBar
    Accessible.name: text
    Accessible.description: Math.round(fill.wanted * 100) + "%"

    Rectangle {
        id: fill

        readonly property real wanted: Math.max(0, Math.min(1, root.value || 0))
        property real shown: wanted

        width: height + (root.width - height) * shown
        height: root.height
        visible: shown > 0
        radius: height / 2
        color: root.fillColor

        Behavior on shown {
            enabled: root.animated && root.visible

            NumberAnimation { duration: Theme.durationSlow; easing.type: Easing.OutCubic }
        }

        Rectangle {
            x: parent.radius * 0.7
            y: parent.height * 0.18
            width: parent.width - 2 * x
            height: parent.height * 0.2
            radius: height / 2
            color: Theme.withAlpha(Theme.paperLight, 0.35)
        }
    }
}
