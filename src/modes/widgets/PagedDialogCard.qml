import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// The sheet of a PagedDialog. Its three `pages` are InfoPages; the first is left out when the dialog has two.
DialogCard {
    id: root

    required property PagedDialog dialog
    property alias pages: strip.data
    property alias subtitle: subtitleSlot.data
    property string lastButtonText
    readonly property int skippedPages: 3 - dialog.pageCount
    /// Counted among all three.
    readonly property int page: dialog.currentPage + skippedPages
    readonly property real position: dialog.pager.position * (dialog.pageCount - 1)

    signal lastButtonClicked

    closable: true

    RowLayout { id: subtitleSlot; Layout.alignment: Qt.AlignCenter; visible: children.length > 0 }

    MouseArea {
        id: viewport

        property real startX

        objectName: "pager"
        implicitHeight: 740
        clip: true
        Layout.fillWidth: true
        onPressed: mouse => {
            startX = mouse.x;
            root.dialog.pager.BeginSwipe();
        }
        onPositionChanged: mouse => root.dialog.pager.Swipe((startX - mouse.x) / width)
        onReleased: root.dialog.pager.EndSwipe()
        onCanceled: root.dialog.pager.EndSwipe()

        Item {
            id: strip

            readonly property real position: root.position + root.skippedPages

            anchors.fill: parent
        }
    }

    Paginator {
        Layout.alignment: Qt.AlignCenter
        count: root.dialog.pageCount
        position: root.position
        activeColor: Theme.action
        inactiveColor: Theme.paperDark
    }

    PrimaryButton {
        visible: root.page < 2
        text: Terms.text("common/next")
        onClicked: root.dialog.ShowNextPage()
    }

    BrassButton {
        visible: root.page === 2
        text: root.lastButtonText
        onClicked: root.lastButtonClicked()
    }
}
