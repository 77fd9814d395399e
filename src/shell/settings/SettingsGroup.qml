import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Rows that belong together, on one sheet.
Card {
    id: root

    property real padding: Theme.spaceSmall
    property alias spacing: column.spacing
    default property alias rows: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        x: Theme.spaceLarge
        y: root.padding
        width: root.width - 2 * x
        spacing: 0
    }
}
