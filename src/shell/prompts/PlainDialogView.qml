import QtQuick
import Pondrel.Framework
import Pondrel.Shell

DialogView {
    id: root

    required property PlainDialog panel

    interactable: panel.interactable

    DialogCard {
        DialogText { text: root.panel.text }
        PrimaryButton { text: Terms.text("common/ok"); onClicked: root.panel.Close() }
    }
}
