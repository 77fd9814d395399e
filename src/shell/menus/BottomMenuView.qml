pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Shell

Rectangle {
    id: root

    required property BottomMenu bar
    required property EventsSelectionMenu events
    readonly property real tabWidth: Math.min(460, width / (1 + bar.casesShown + bar.dailyShown))

    component Tab: Pressable {
        id: tab

        property alias icon: symbol.name
        property bool current: false
        readonly property color color: current ? Theme.brass : Theme.paperSoft

        height: 176
        Accessible.role: Accessible.PageTab

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 180
            height: Theme.lip
            radius: height / 2
            visible: tab.current
            color: tab.color
        }

        Icon { id: symbol; anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 72; color: tab.color }

        Caption {
            y: 106
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            color: tab.color
            text: tab.text
        }
    }

    width: parent.width
    height: Display.bottomInset + (visible ? tabs.height : Theme.spaceLarge)
    visible: bar.casesShown || bar.dailyShown
    color: Theme.deskDark

    Row {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter

        Row {
            layoutDirection: root.bar.casesFirst ? Qt.RightToLeft : Qt.LeftToRight

            Tab { width: root.tabWidth; current: true; icon: "home"; text: Terms.text(root.bar.mainTerm) }

            Tab {
                width: root.tabWidth
                visible: root.bar.casesShown
                icon: "folder"
                text: Terms.text("generic/bottom_menu/cases")
                onClicked: root.events.GotoSceneCases()
            }
        }

        Tab {
            width: root.tabWidth
            visible: root.bar.dailyShown
            icon: "calendar"
            text: Terms.text("generic/bottom_menu/daily")
            onClicked: root.events.GotoSceneDailyChallenges()
        }
    }
}
