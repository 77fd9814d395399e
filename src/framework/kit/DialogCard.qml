import QtQuick
import QtQuick.Layouts
import Pondrel.Framework

/// The sheet of a dialog, centred in its parent and as tall as its content. Children stand in a ColumnLayout:
/// texts, buttons and rows fill its width, pictures are centred. It scales down rather than leave the screen.
Card {
    id: root

    property string title
    property string picture  ///< Art shown above the title, such as "items/gift".
    property real pictureHeight: 260
    property bool closable: false
    property real padding: 56
    property alias spacing: body.spacing
    default property alias content: body.data
    readonly property real room: parent ? parent.height - Display.topInset - Display.bottomInset - 2 * Theme.margin : 0

    signal closeClicked

    anchors.centerIn: parent
    implicitWidth: Theme.dialogWidth
    implicitHeight: column.height + 2 * padding
    radius: Theme.radiusLarge
    elevation: 40
    transform: Scale {
        origin.x: root.width / 2
        origin.y: root.height / 2
        xScale: root.room > 0 ? Math.min(1, root.room / root.height) : 1
        yScale: xScale
    }

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    // A tap on the sheet must not reach the scrim behind it.
    MouseArea { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 18
        radius: root.radius - anchors.margins
        color: "transparent"
        border.width: Theme.stroke
        border.color: Theme.paperTinted
    }

    Column {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.space

        Picture { width: parent.width; height: root.pictureHeight; visible: name !== ""; name: root.picture }

        Column {
            width: parent.width
            visible: root.title !== ""
            spacing: Theme.spaceSmall

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width - (root.closable ? Theme.spaceHuge : 0)
                text: root.title
                font.pixelSize: text.length > 20 ? Theme.fontHeading : Theme.fontTitle
                horizontalAlignment: Text.AlignHCenter
            }

            Divider { anchors.horizontalCenter: parent.horizontalCenter; width: 300; ornament: true }
        }

        ColumnLayout { id: body; width: parent.width; spacing: Theme.space }
    }

    IconButton {
        x: root.width - width + Theme.spaceSmall
        y: -Theme.spaceSmall - Theme.lip
        visible: root.closable
        icon: "close"
        text: Terms.text("common/close")
        onClicked: root.closeClicked()
    }
}
