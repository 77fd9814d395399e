pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Modes

CasesFade {
    id: root

    required property CasesScreen screen
    readonly property CasesChaptersMenu map: screen.menu.map

    anchors.fill: parent
    group: map.page
    interactable: group.interactive && !screen.menu.allCasesCompleted

    Connections {
        target: root.map

        function onRevealRequested(extent: int) {
            scroll.contentY = Math.max(0, extent - scroll.height);
        }
    }

    ScreenHeader {
        id: header

        backVisible: false
        title: Terms.text(root.map.titleTerm)
        subtitle: Terms.text("cases/season")

        IconButton {
            objectName: "casesStoryEvent"
            visible: root.screen.storyOffered
            icon: "book"
            color: Theme.deskLight
            text: Terms.text("events/title")
            onClicked: root.screen.OnClickStoryEvent()
        }
    }

    ScrollArea {
        id: scroll

        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: tabs.top }

        Item {
            x: scroll.width / 2
            height: root.map.height

            Repeater {
                model: root.map.links

                CasesThread {
                    required property var model

                    from: Qt.point(model.upper.x, model.upper.y + 180)
                    to: Qt.point(model.lower.x, model.lower.y - 180)
                    open: model.open ? 1 : 0
                }
            }

            Repeater {
                model: root.map.chapters

                CasesChapterFolder {
                    id: folder

                    onClicked: root.screen.menu.OnClickChapter(chapterId)

                    IconButton {
                        x: folder.width - width
                        size: 80
                        visible: root.screen.canSkipChapters && !folder.locked && !folder.completed
                        icon: "skip"
                        text: Terms.text("cases/skip_chapter")
                        onClicked: root.screen.SkipChapter(folder.chapterId)
                    }
                }
            }

            Ribbon {
                x: -width / 2
                y: parent.height - height - Theme.spaceHuge
                visible: root.map.allChaptersCompleted
                text: Terms.text("cases/all_chapters_completed")
            }
        }
    }

    Divider { y: header.height; width: parent.width; color: Theme.deskLight }

    SectionTabs {
        id: tabs

        anchors.bottom: parent.bottom
        casesCurrent: true
        casesFirst: root.screen.casesFirst
        dailyShown: root.screen.dailyOffered
        onMainClicked: root.screen.GotoSceneMainMenu()
        onDailyClicked: root.screen.GotoSceneDailyChallenges()
    }

    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: tabs.top; bottomMargin: Theme.margin }
        width: Theme.dialogWidth
        height: 180
        visible: root.map.warning.shown
        opacity: root.map.warning.alpha
        border { width: Theme.stroke; color: Theme.brass }

        Icon { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 80 }

        BodyText {
            anchors { fill: parent; margins: Theme.space; leftMargin: 160 }
            fit: true
            text: Terms.text("cases/chapter_locked")
        }
    }
}
