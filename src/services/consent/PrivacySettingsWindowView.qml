import QtQuick
import Pondrel.Framework
import Pondrel.Services

Item {
    id: root

    required property PrivacySettingsWindowController settings

    anchors.fill: parent
    visible: settings.open

    InputBlocker {}
    DeskBackground {}

    ScreenHeader {
        id: header

        title: Terms.text("privacy_choices/title")
        onBackClicked: root.settings.CloseWindow()
    }

    ScrollArea {
        anchors.top: header.bottom
        anchors.bottom: save.top
        anchors.bottomMargin: Theme.space
        width: parent.width

        Column {
            x: Theme.margin
            width: parent.width - 2 * x
            topPadding: Theme.spaceSmall
            bottomPadding: Theme.space
            spacing: Theme.spaceLarge

            DialogText { width: parent.width; text: Terms.text("privacy_choices/intro"); color: Theme.paper }

            SharingCard {
                width: parent.width
                term: "privacy_choices/advertising"
                icon: "video"
                shared: root.settings.shareAdvertisementData
                partners: root.settings.adsPartners
                onToggled: root.settings.ToggleAdvertisementData()
                onLinkClicked: url => root.settings.OpenLink(url)
            }

            SharingCard {
                width: parent.width
                term: "privacy_choices/analytics"
                icon: "magnifier"
                shared: root.settings.shareAnalyticsData
                partners: root.settings.analyticsPartners
                onToggled: root.settings.ToggleAnalyticsData()
                onLinkClicked: url => root.settings.OpenLink(url)
            }
        }
    }

    PrimaryButton {
        id: save

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Display.bottomInset + Theme.spaceHuge
        width: Theme.dialogWidth
        text: Terms.text("privacy_choices/save")
        onClicked: root.settings.OnSaveMyChoicesButtonClick()
    }

    Scrim {
        visible: root.settings.confirming

        DialogCard {
            title: Terms.text("privacy_choices/question")

            DialogText { text: Terms.text("privacy_choices/question_text") }

            PrimaryButton {
                text: Terms.text("privacy_choices/confirm")
                onClicked: root.settings.OnConfirmChangesButtonClick()
            }

            SecondaryButton {
                text: Terms.text("privacy_choices/back_to_choices")
                onClicked: root.settings.BackToChoices()
            }
        }
    }

    Scrim {
        visible: root.settings.linkFailed

        DialogCard {
            title: Terms.text("links/unavailable")

            PrimaryButton {
                text: Terms.text("common/ok")
                onClicked: root.settings.CloseLinkNotice()
            }
        }
    }
}
