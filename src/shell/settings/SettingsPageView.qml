import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// A page of the settings: its children stand in a column that scrolls.
ScrollArea {
    property string title
    default property alias sections: column.data

    contentHeight: column.height + 2 * Theme.margin

    NumberAnimation on opacity { from: 0; duration: Theme.duration }

    ColumnLayout {
        id: column

        x: Theme.margin
        y: Theme.spaceSmall
        width: parent.width - 2 * Theme.margin
        spacing: Theme.space + Theme.spaceTiny
    }
}
