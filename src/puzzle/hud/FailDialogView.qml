import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// The card of both lose dialogs. The fade screen behind it does the dimming.
PanelView {
    id: root

    required property FailDialog dialog
    required property string place
    property alias title: card.title
    property alias picture: card.picture
    property alias message: message.text
    property alias verdict: verdict.text
    property alias reviveText: revive.text

    signal reviveClicked

    interactable: dialog.interactable

    DialogCard {
        id: card

        opacity: root.dialog.revealed ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: root.dialog.fadeDuration; easing.type: Easing.OutQuad } }

        DialogText { id: message }
        DialogText { id: verdict; visible: text !== ""; color: Theme.cross; font.bold: true }

        PrimaryButton {
            id: revive

            icon: "video"
            detail: Terms.text("game/for_video")
            onClicked: root.reviveClicked()
        }

        SecondaryButton { text: Terms.text("pause/restart"); icon: "restart"; onClicked: root.dialog.Restart() }
        SkipButton { skip: root.dialog.skip; place: root.place }
    }
}
