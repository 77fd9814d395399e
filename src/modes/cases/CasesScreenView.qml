import QtQuick
import Pondrel.Framework
import Pondrel.Modes

ScreenView {
    id: root

    required property CasesScreen panel
    readonly property CasesMenu menu: panel.menu

    interactable: panel.interactable

    DeskBackground {}
    CasesMapPage { screen: root.panel }
    CasesBoardPage { screen: root.panel }
    CasesDialoguePage { menu: root.menu }

    Loader {
        anchors.fill: parent
        active: root.menu.winScreen.shown

        sourceComponent: CasesLampStage {
            title: Terms.text("cases/chapter_completed")
            caption: Terms.text("cases/chapter_completed_description")
            onContinued: root.menu.HideWinScreen()

            CasesFolder {
                anchors.centerIn: parent
                scale: 4 / 3
                color: Theme.folderCompleted
                label: Terms.filled("cases/chapter", root.menu.winScreen.chapterId)
                title: Terms.text(root.menu.winScreen.titleTerm)

                // Drawn at its size on screen, to stay sharp.
                CasesFolderPicture {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 50
                    scale: 3 / 4
                    usualSize: 234
                    photoSize: 320
                    picture: root.menu.winScreen.picture
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.menu.allCasesCompleted

        sourceComponent: Scrim {
            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.durationSlow }

            DialogCard {
                title: Terms.text("cases/all_completed_title")
                picture: root.menu.winScreen.picture.art
                pictureHeight: 520

                DialogText { text: Terms.text("cases/all_completed_description") }
                PrimaryButton { text: Terms.text("common/ok"); onClicked: root.menu.HideAllCasesCompletedDialog() }

                SecondaryButton {
                    visible: root.panel.storyOffered
                    text: Terms.text("cases/to_stories")
                    onClicked: root.panel.GotoSceneDetectiveStories()
                }
            }
        }
    }

    EventExtensionDialog { dialog: root.panel.storyDialog }
}
