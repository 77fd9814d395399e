import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A chapter on the map.
Pressable {
    id: root

    required property int chapterId
    required property string titleTerm
    required property point centre
    required property int depth
    required property int type
    required property string progress
    required property bool recentlyPlayed
    required property var picture
    readonly property bool locked: type === CasesChaptersMenu.Locked
    readonly property bool completed: type === CasesChaptersMenu.Completed
    readonly property bool begun: completed || type === CasesChaptersMenu.Progress
    readonly property string actionTerm: type === CasesChaptersMenu.UnlockedContinue ? "main_menu/continue"
                                                                                     : "main_menu/play"

    x: centre.x - width / 2
    y: centre.y - height / 2
    width: folder.width
    height: folder.height
    text: Terms.text(titleTerm)
    pressedScale: 0.98
    Accessible.description: locked ? Terms.text("cases/locked") : completed ? Terms.text("cases/completed")
                          : begun ? progress : Terms.text(actionTerm)

    CasesFolder {
        id: folder

        label: Terms.filled("cases/chapter", root.chapterId)
        title: root.text
        color: root.locked ? Theme.folderLocked : root.completed ? Theme.folderCompleted : Theme.folderUnlocked

        Item {
            id: face

            y: 114
            width: parent.width
            height: parent.height - y - Theme.spaceSmall

            Icon { anchors.centerIn: parent; visible: root.locked; name: "lock"; size: 140; color: Theme.inkFaint }

            PrimaryButton {
                anchors.centerIn: parent
                width: 360
                visible: !root.locked && !root.begun
                text: Terms.text(root.actionTerm)
                onClicked: root.clicked()
            }

            CasesFolderPicture {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -76
                visible: root.begun
                picture: root.picture
            }

            Rectangle {
                x: 304
                y: (face.height - height) / 2
                width: 128
                height: width
                radius: width / 2
                visible: root.begun
                color: root.completed ? Theme.check : Theme.desk

                Icon { anchors.centerIn: parent; visible: root.completed; name: "check"; size: 80; color: Theme.paper }
                Heading { anchors.centerIn: parent; visible: !root.completed; text: root.progress; color: Theme.paper }
            }
        }
    }

    CasesPin {
        at: Qt.point(root.width / 2, 56)
        visible: root.depth > 0
        name: root.locked ? "casebook/pin_grey" : "casebook/pin"
    }

    Badge {
        x: root.width - width + Theme.spaceTiny
        y: root.height - height / 2 + Theme.spaceSmall
        visible: root.recentlyPlayed
        color: Theme.brass
        text: Terms.text("cases/recently_played")
    }
}
