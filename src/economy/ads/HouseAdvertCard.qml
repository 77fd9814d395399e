import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy

/// A full-screen house advert: a solving tip and, for a rewarded one, the time left until it pays.
Item {
    id: root

    required property HouseAdvertPresenter advert
    readonly property bool waiting: advert.secondsToReward > 0

    anchors.fill: parent

    InputBlocker {}
    DeskBackground {}

    MySafeArea {
        Badge {
            x: Theme.margin
            anchors.verticalCenter: close.verticalCenter
            text: Terms.text("advert/mark")
            color: Theme.brass
            border.width: 0
        }

        IconButton {
            id: close

            x: parent.width - width - Theme.margin
            y: Theme.space
            icon: "close"
            text: Terms.text("advert/close")
            color: Theme.deskLight
            onClicked: root.advert.Close()
        }

        ColumnLayout {
            anchors.centerIn: parent
            width: Theme.dialogWidth
            spacing: Theme.spaceHuge

            Card {
                Layout.fillWidth: true
                implicitHeight: tip.height + 2 * Theme.spaceHuge
                radius: Theme.radiusLarge

                MouseArea { anchors.fill: parent; onClicked: root.advert.ClickAdvert() }

                ColumnLayout {
                    id: tip

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.spaceHuge
                    spacing: Theme.space

                    Picture { implicitWidth: 640; implicitHeight: 400; name: "shop/notebook" }
                    Caption { text: Terms.text("advert/tip"); horizontalAlignment: Text.AlignHCenter }

                    Heading {
                        text: Terms.text("advert/tip_" + root.advert.tip + "_title")
                        horizontalAlignment: Text.AlignHCenter
                    }

                    BodyText {
                        text: Terms.text("advert/tip_" + root.advert.tip)
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
            }

            ColumnLayout {
                Layout.preferredHeight: 240
                Layout.fillHeight: false
                spacing: Theme.space

                BodyText {
                    visible: root.advert.rewarded
                    text: root.waiting ? Terms.filled("advert/reward_in", root.advert.secondsToReward)
                                       : Terms.text("advert/reward_earned")
                    color: Theme.paper
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                }

                Item {
                    Layout.fillWidth: true
                    implicitHeight: Theme.buttonHeight

                    ProgressBar {
                        width: parent.width
                        visible: root.waiting
                        value: 1 - root.advert.secondsToReward / root.advert.rewardSeconds
                    }

                    BrassButton {
                        anchors.fill: parent
                        visible: !root.waiting
                        text: Terms.text("advert/back_to_game")
                        onClicked: root.advert.Close()
                    }
                }
            }
        }
    }
}
