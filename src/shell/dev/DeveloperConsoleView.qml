pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

PanelView {
    id: root

    required property DeveloperConsole tools

    interactable: true
    modal: tools.open

    Pressable {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Display.topInset
        width: 160
        height: 56
        text: "DEV"
        onClicked: root.tools.Open()

        Badge { anchors.centerIn: parent; scale: 0.7; opacity: 0.7; text: parent.text }
    }

    Card {
        anchors.fill: parent
        anchors.margins: Theme.space
        visible: root.tools.open

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.space
            spacing: Theme.spaceSmall

            ScreenHeader { title: "Developer"; dark: false; onBackClicked: root.tools.Close() }

            GridLayout {
                columns: 2
                columnSpacing: Theme.spaceSmall
                rowSpacing: Theme.spaceSmall

                Repeater {
                    model: root.tools.actions

                    SecondaryButton {
                        required property string modelData

                        Layout.preferredWidth: 1
                        text: modelData
                        onClicked: root.tools.Run(modelData)
                    }
                }
            }

            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: Theme.spaceSmall
                model: root.tools.log

                delegate: Caption {
                    required property string modelData

                    width: ListView.view.width
                    textFormat: Text.PlainText
                    text: modelData
                }
            }
        }
    }
}
