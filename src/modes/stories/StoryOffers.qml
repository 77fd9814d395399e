import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// The buttons under the selected picture. It keeps a button's height when there is none, so that the page stays put.
Item {
    id: root

    required property DetectiveStoriesMenu menu
    readonly property int offer: menu.pictureInfo.offer

    implicitHeight: Math.max(Theme.buttonHeight, buttons.implicitHeight)

    ColumnLayout {
        id: buttons

        width: parent.width
        spacing: Theme.spaceSmall

        PrimaryButton {
            objectName: "eventPlayLevel"
            visible: root.offer === DetectiveStoriesPictureInfo.Play || root.offer === DetectiveStoriesPictureInfo.Continue
            icon: "play"
            text: Terms.text(root.offer === DetectiveStoriesPictureInfo.Play ? "common/play" : "common/continue")
            onClicked: root.menu.OnPlayLevel()
        }

        SecondaryButton {
            visible: root.offer === DetectiveStoriesPictureInfo.NextPart
            text: Terms.text("events/next_part")
            sound: "swipe"
            onClicked: root.menu.OnSwipeNextPicture()
        }

        BrassButton {
            visible: root.offer === DetectiveStoriesPictureInfo.ExtendOrNextEvent
            icon: "video"
            text: Terms.text("events/extend")
            onClicked: root.menu.OnExtendEvent()
        }

        SecondaryButton {
            visible: root.offer === DetectiveStoriesPictureInfo.ExtendOrNextEvent
            enabled: root.menu.pictureInfo.canStartNextEvent
            icon: "video"
            text: Terms.text("events/start_next")
            onClicked: root.menu.OnStartNextEventCurrentTimeOver()
        }

        BrassButton {
            visible: root.offer === DetectiveStoriesPictureInfo.NextEvent
            enabled: root.menu.pictureInfo.canStartNextEvent
            icon: "video"
            text: Terms.text("events/start_next")
            onClicked: root.menu.OnStartNextEventCurrentCompleted()
        }
    }
}
