import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy

/// The house advert's strip, at the top or bottom edge.
Item {
    id: root

    required property HouseAdvertPresenter advert
    required property bool atTop

    anchors.fill: parent

    Rectangle {
        y: root.atTop ? Display.topInset : root.height - height - Display.bottomInset
        width: root.width
        height: root.advert.bannerHeight
        color: Theme.deskDark

        MouseArea { anchors.fill: parent; onClicked: root.advert.ClickBanner() }

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.spaceSmall
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.space

            Icon { name: "bulb"; size: 80; color: Theme.brass }

            Caption {
                Layout.fillHeight: true
                text: Terms.text("advert/banner")
                fit: true
                color: Theme.paper
            }

            Badge { text: Terms.text("advert/mark"); color: Theme.brass; border.width: 0 }
        }
    }
}
