import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A picture's title and story. A closed picture keeps its story back, and shows the `hint` instead.
Card {
    id: root

    required property var picture
    property string hint
    readonly property bool closed: picture.opened < 0
    readonly property string title: Terms.text(picture.titleTerm)

    onTitleChanged: story.contentY = 0

    Heading {
        id: heading

        x: Theme.spaceLarge
        y: Theme.space - 4
        width: parent.width - 2 * x
        height: 72
        fit: true
        text: root.title
        horizontalAlignment: Text.AlignHCenter
    }

    Divider { id: rule; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: heading.bottom; width: 300; ornament: true }

    ScrollArea {
        id: story

        anchors.fill: parent
        anchors.topMargin: rule.y + rule.height + Theme.spaceTiny
        anchors.bottomMargin: Theme.space - 4
        anchors.leftMargin: Theme.spaceLarge
        anchors.rightMargin: Theme.spaceSmall
        visible: !root.closed

        StoryText {
            width: parent.width - Theme.space
            text: Terms.text(root.picture.descriptionTerm)
            font.pixelSize: root.height > 640 ? Theme.fontBody : root.height > 500 ? 36 : Theme.fontCaption
            lineHeight: root.height > 640 ? 1.1 : 1
        }
    }

    Column {
        anchors.centerIn: story
        anchors.horizontalCenterOffset: -Theme.spaceSmall
        width: parent.width - 2 * Theme.spaceHuge
        visible: root.closed
        spacing: Theme.spaceSmall

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 96; color: Theme.inkFaint }
        DialogText { width: parent.width; text: root.hint; color: Theme.inkSoft }
    }
}
