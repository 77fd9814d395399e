import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// The top of a screen: a back button, the `title`, and any children in a row at the right. Its height includes
/// the display's top inset. Set `dark` to false when it stands on paper.
Item {
    id: root

    property string title
    property string subtitle
    property bool dark: true
    property bool backVisible: true
    property alias backButton: back
    default property alias trailing: slot.data

    signal backClicked

    width: parent ? parent.width : 0
    implicitHeight: Display.topInset + Theme.headerHeight
    Layout.fillWidth: true

    Item {
        anchors.fill: parent
        anchors.topMargin: Display.topInset
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin

        IconButton {
            id: back

            anchors.verticalCenter: parent.verticalCenter
            visible: root.backVisible
            icon: "back"
            text: Terms.text("common/back")
            color: root.dark ? Theme.deskLight : Theme.paperLight
            onClicked: root.backClicked()
        }

        Column {
            readonly property real start: (back.visible ? back.width : 0) + Theme.spaceSmall
            readonly property real end: slot.width + Theme.spaceSmall
            // The title stays on the screen's axis for as long as it fits there.
            readonly property real slack: parent.width - titleSize.advanceWidth - Theme.spaceTiny

            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(start, Math.min(end, slack - end))
            width: parent.width - x - Math.max(start, end)
            spacing: -6

            TextMetrics { id: titleSize; font: heading.font; text: root.title }

            Heading {
                id: heading

                width: parent.width
                height: root.subtitle !== "" ? 84 : Theme.touchSize
                visible: text !== ""
                text: root.title
                fit: true
                color: root.dark ? Theme.paper : Theme.ink
                font.pixelSize: Theme.fontTitle
                horizontalAlignment: Text.AlignHCenter
            }

            Caption {
                width: parent.width
                height: 48
                visible: text !== ""
                text: root.subtitle
                fit: true
                color: root.dark ? Theme.paperSoft : Theme.inkSoft
                horizontalAlignment: Text.AlignHCenter
            }
        }

        RowLayout {
            id: slot

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.spaceSmall
        }
    }
}
