import QtQuick
import Pondrel.Framework
import Pondrel.Modes

CasesFade {
    id: root

    required property CasesMenu menu
    readonly property CasesDialogsMenu dialogue: menu.dialogue
    readonly property CasesDialogsAnimationMenu scene: dialogue.animation

    anchors.fill: parent
    group: scene.page

    CasesFade {
        anchors.fill: parent
        group: root.scene.slide
        onVisibleChanged: {
            if (visible)
                drop.restart();
        }

        CasesTimeline { id: drop; duration: 750 }

        Picture {
            readonly property real away: 1 - drop.easedPhase(0, drop.duration)

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -256 - 170 * away
            width: 860
            height: width
            rotation: -5 - 5 * away
            name: "cases/intro"

            Shadow { radius: 0; blur: 30 }
            CasesPin { at: Qt.point(parent.width / 2, 24) }
        }

        StoryText {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 270
            width: Theme.dialogWidth
            height: 400
            fit: true
            color: Theme.paper
            font { pixelSize: Theme.fontHeading; italic: true }
            horizontalAlignment: Text.AlignHCenter
            text: Terms.text(root.scene.phraseTerm)
        }
    }

    CasesFade {
        anchors.fill: parent
        group: root.scene.panel

        Picture { anchors.fill: parent; clip: true; fillMode: Image.PreserveAspectCrop; name: root.dialogue.placeArt }

        // Sets the speakers off from the scene behind them.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.withAlpha(Theme.shadow, 0.12) }
                GradientStop { position: 0.6; color: Theme.withAlpha(Theme.shadow, 0.4) }
                GradientStop { position: 1; color: Theme.withAlpha(Theme.shadow, 0.85) }
            }
        }

        Picture {
            readonly property real inset: 75 + 185 * (1 - opacity)

            x: root.scene.onLeft ? sheet.x - inset : sheet.x + sheet.width - width + inset
            y: root.height * (1 - sheet.anchorWithActors) - height + Theme.spaceLarge
            width: 704
            height: 990
            visible: root.scene.figure.shown
            opacity: root.scene.figure.alpha
            mirror: !root.scene.onLeft
            name: root.scene.figureArt
        }

        Card {
            id: sheet

            readonly property real anchorWithActors: 0.37
            /// Of its top edge, as a share of the page's height.
            property real elevationOnPage: root.scene.narrated ? 0.68 : anchorWithActors

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height * (1 - elevationOnPage)
            width: 1000
            height: 440
            radius: Theme.radiusLarge
            elevation: 30

            Behavior on elevationOnPage {
                enabled: root.scene.panel.interactive

                NumberAnimation { duration: 300; easing.type: Easing.OutQuad }
            }

            Divider {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                ornament: true
                opacity: root.scene.narrated ? 1 : 0

                Behavior on opacity { NumberAnimation { duration: 300 } }
            }

            Rectangle {
                x: root.scene.onLeft ? Theme.margin : sheet.width - width - Theme.margin
                y: -height / 2
                width: speaker.implicitWidth + 2 * Theme.margin
                height: 92
                radius: Theme.radius
                visible: root.scene.figure.shown
                opacity: root.scene.figure.alpha
                color: root.scene.onLeft ? Theme.action : Theme.desk
                border { width: Theme.stroke; color: Theme.paper }

                Heading {
                    id: speaker

                    anchors.centerIn: parent
                    color: Theme.paperLight
                    font.pixelSize: Theme.fontButton
                    text: Terms.text(root.scene.actorTerm) + ":"
                }
            }

            StoryText {
                anchors { fill: parent; margins: 56; topMargin: 76; bottomMargin: 40 }
                fit: true
                visible: root.scene.phrase.shown
                opacity: root.scene.phrase.alpha
                font { pixelSize: 50; italic: root.scene.actorTerm === "" }
                horizontalAlignment: font.italic ? Text.AlignHCenter : Text.AlignLeft
                text: Terms.text(root.scene.phraseTerm)
            }
        }
    }

    CasesFade {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors.bottomMargin: Display.bottomInset + Theme.spaceHuge
        width: 620
        height: Theme.buttonHeight
        group: root.scene.next

        LabelButton {
            objectName: "nextPhrase"
            anchors.fill: parent
            sound: "page"
            color: root.scene.startsLevel ? Theme.action : Theme.boardInProcess
            textColor: root.scene.startsLevel ? Theme.paperLight : Theme.ink
            icon: root.scene.startsLevel ? "play" : ""
            text: Terms.text(root.scene.startsLevel ? "main_menu/play" : "win_screen/next")
            onClicked: root.dialogue.OnNextClick()
        }
    }

    CasesFade {
        width: parent.width
        height: header.height
        group: root.scene.skip

        ScreenHeader {
            id: header

            backVisible: !root.dialogue.afterLevel
            onBackClicked: root.menu.GotoFromDialogsToChapters()

            LabelButton {
                implicitHeight: Theme.touchSize
                color: Theme.deskLight
                fontSize: Theme.fontBody
                icon: "skip"
                text: Terms.text("cases/skip")
                onClicked: root.dialogue.OnSkipClick()
            }
        }
    }
}
