import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A square symbol. A bare `name` ("lock") comes from art/icons and takes `color`; a path ("items/coin") keeps
/// its own colours. Every `icon` property in the kit takes either.
Item {
    id: root

    property string name
    property real size: Theme.iconSize
    property color color: Theme.ink

    implicitWidth: size
    implicitHeight: size
    Layout.alignment: Qt.AlignCenter

    Picture {
        readonly property bool symbol: root.name !== "" && !root.name.includes("/")

        anchors.centerIn: parent
        width: root.size
        height: root.size
        name: symbol ? "icons/" + root.name : root.name
        tint: symbol ? root.color : "transparent"
    }
}
