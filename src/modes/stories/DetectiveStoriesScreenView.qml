import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy
import Pondrel.Modes

ScreenView {
    id: root

    required property DetectiveStoriesScreen panel
    readonly property DetectiveStoriesMenu menu: panel.menu
    readonly property bool hasShop: panel.coins.shopEnabled
    readonly property bool hasEvent: menu.pictures.length > 0

    objectName: "eventScreen"
    interactable: panel.interactable

    DeskBackground {}

    ScreenHeader {
        id: header

        backVisible: !root.hasShop
        onBackClicked: root.menu.Back()

        IconButton {
            visible: root.hasEvent
            icon: "info"
            color: Theme.deskLight
            text: Terms.text("events/how_it_works")
            onClicked: root.menu.ShowEventInfoDialog()
        }

        IconButton {
            visible: root.hasShop
            icon: "close"
            color: Theme.deskLight
            text: Terms.text("common/close")
            onClicked: root.menu.Back()
        }
    }

    CoinCounter {
        x: Theme.margin
        y: Display.topInset + (Theme.headerHeight - height) / 2
        counter: root.panel.coins
        onClicked: root.menu.GotoShop()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Display.topInset + 46 + (root.hasShop ? 100 : 0)
        anchors.bottomMargin: Display.bottomInset + Theme.margin
        visible: root.hasEvent
        spacing: Theme.space

        EventTimeBadge {
            Layout.alignment: Qt.AlignCenter
            over: root.menu.timeOver
            text: over ? Terms.text("events/over_title") : root.menu.clock.text
        }

        HorizontalCarousel {
            id: carousel

            Layout.fillWidth: true
            implicitHeight: elementWidth + 36
            controller: root.menu.carousel
            elementWidth: 800

            Repeater {
                model: root.menu.pictures

                Item {
                    id: page

                    required property var modelData
                    required property int index

                    x: carousel.xOf(index)
                    width: carousel.elementWidth
                    height: width
                    // No other count fills a grid.
                    visible: modelData.parts === modelData.columns * modelData.rows

                    StoryPicture { picture: page.modelData }

                    RewardPanelView {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: parent.height - 56
                        picture: page.modelData
                    }
                }
            }
        }

        Paginator {
            Layout.alignment: Qt.AlignCenter
            visible: count > 1
            count: root.menu.pictures.length
            position: root.menu.carousel.position + root.menu.carousel.pull
            inactiveColor: Theme.withAlpha(Theme.paperSoft, 0.45)
        }

        StoryPage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 1080 - 2 * Theme.margin
            Layout.fillHeight: true
            Layout.maximumHeight: 700
            picture: root.menu.selected
            hint: Terms.text(root.menu.pictureInfo.hintTerm)
        }

        StoryOffers {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 1080 - 2 * Theme.margin
            menu: root.menu
        }
    }

    Loader {
        anchors.fill: parent
        active: root.menu.overlay === DetectiveStoriesMenu.EventComplete
        sourceComponent: EventWinPopup { onClosed: root.menu.HideWinEventDialog() }
    }

    Loader {
        anchors.fill: parent
        active: root.menu.overlay === DetectiveStoriesMenu.Reward

        sourceComponent: GetRewardView {
            icon: root.menu.rewarded.rewardIcon
            amount: root.menu.rewarded.rewardAmount
            onFinished: Qt.callLater(root.menu.OnHidedRewardView)
        }
    }
}
