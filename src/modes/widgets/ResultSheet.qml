import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// The sheet that brings a win screen's buttons up from below the screen as `arrival` goes from 0 to 1.
Card {
    id: root

    property real arrival: 1
    default property alias buttons: column.data

    anchors.horizontalCenter: parent.horizontalCenter
    y: parent.height - (column.height + 2 * column.y + Display.bottomInset) * arrival
    width: 960
    height: 1000
    radius: Theme.radiusLarge
    visible: arrival > 0

    ColumnLayout {
        id: column

        x: Theme.spaceHuge
        y: 64
        width: root.width - 2 * x
        spacing: Theme.spaceSmall
    }
}
