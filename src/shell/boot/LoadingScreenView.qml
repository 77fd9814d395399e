import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

PanelView {
    id: root

    required property LoadingScreenController loading
    required property bool showLogos

    interactable: false

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Display.bottomInset + 2 * Theme.spaceHuge
        width: 720
        spacing: Theme.space

        NumberAnimation on opacity { from: 0; duration: Theme.durationSlow }

        GameTitle { Layout.alignment: Qt.AlignCenter; visible: root.showLogos }

        ProgressBar {
            Layout.topMargin: Theme.space
            dark: true
            animated: false
            value: root.loading.progress
            text: Terms.text("common/loading")
        }

        Caption {
            horizontalAlignment: Text.AlignHCenter
            color: Theme.paperSoft
            text: root.loading.percent
        }

        Icon { visible: root.showLogos; name: "shell/mark_nib"; size: 72 }
    }
}
