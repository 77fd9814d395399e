import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Puzzle

Scrim {
    id: root

    required property ClearMistakesReviewDialog review
    readonly property bool found: review.mistakes > 0

    // From nothing, since it may be made at the moment that it is shown.
    opacity: 0
    visible: opacity > 0
    onClicked: review.Hide()
    Component.onCompleted: opacity = Qt.binding(() => review.shown ? 1 : 0)

    Behavior on opacity { NumberAnimation { duration: 500; easing.type: Easing.OutQuad } }

    DialogCard {
        Ribbon {
            Layout.fillWidth: true
            text: Terms.text(root.found ? "hints/review/found" : "hints/review/none")
            color: root.found ? Theme.mistakesFound : Theme.mistakesNone
            fontSize: Theme.fontHeading
        }

        Icon { name: root.found ? "items/hint_clear" : "items/star"; size: 200 }

        DialogText {
            text: root.found ? Terms.filled("hints/review/found/text", root.review.mistakes)
                             : Terms.text("hints/review/none/text")
        }

        PrimaryButton { text: Terms.text("common/ok"); onClicked: root.review.Hide() }
    }
}
