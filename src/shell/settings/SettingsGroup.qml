import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// Rows that belong together, on one sheet.
Card {
    property real padding: Theme.spaceSmall
    property alias spacing: column.spacing
    default property alias rows: column.data

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * padding

    ColumnLayout {
        id: column

        x: Theme.spaceLarge
        y: parent.padding
        width: parent.width - 2 * x
        spacing: 0
    }
}
