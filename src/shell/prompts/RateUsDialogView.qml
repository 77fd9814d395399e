import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

DialogView {
    id: root

    required property RateUsDialog panel

    interactable: panel.interactable

    DialogCard {
        title: Terms.text("rate_us/title")

        Row {
            Layout.alignment: Qt.AlignCenter
            spacing: Theme.spaceTiny

            Repeater {
                model: 5

                Icon { name: "items/star"; size: 128 }
            }
        }

        DialogText { text: Terms.text("rate_us/description") }
        PrimaryButton { text: Terms.text("rate_us/rate"); onClicked: root.panel.RateUs() }
        TextButton { text: Terms.text("rate_us/later"); onClicked: root.panel.RemindMeLater() }
    }
}
