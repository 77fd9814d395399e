pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework

/// The bar that switches between the main menu, the cases and the daily challenges.
Rectangle {
    id: root

    property bool casesShown: true
    property bool dailyShown: false
    property bool casesFirst: false
    property bool casesCurrent: false
    readonly property real tabWidth: Math.min(460, width / (1 + casesShown + dailyShown))

    signal mainClicked
    signal casesClicked
    signal dailyClicked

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
    visible: casesShown || dailyShown
    color: Theme.deskDark

    Row {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter

        Row {
            layoutDirection: root.casesFirst ? Qt.RightToLeft : Qt.LeftToRight

            Tab {
                width: root.tabWidth
                current: !root.casesCurrent
                icon: "home"
                text: Terms.text(root.casesFirst ? "generic/bottom_menu/main_alternative" : "win_screen/main")
                onClicked: root.mainClicked()
            }

            Tab {
                width: root.tabWidth
                visible: root.casesShown
                current: root.casesCurrent
                icon: "folder"
                text: Terms.text("generic/bottom_menu/cases")
                onClicked: root.casesClicked()
            }
        }

        Tab {
            width: root.tabWidth
            visible: root.dailyShown
            icon: "calendar"
            text: Terms.text("generic/bottom_menu/daily")
            onClicked: root.dailyClicked()
        }
    }
}
