import QtQuick
import Pondrel.Framework
import Pondrel.Shell

/// Says why there is no video. `terms` is the folder of its title and text.
DialogView {
    id: root

    required property AdvertNotice panel
    required property string icon
    required property string terms

    interactable: panel.interactable

    DialogCard {
        title: Terms.text(root.terms + "/title")

        Icon { name: root.icon; size: 180; color: Theme.brassDark }
        DialogText { text: Terms.text(root.terms + "/text") }
        PrimaryButton { text: Terms.text("common/ok"); onClicked: root.panel.Close() }
    }
}
