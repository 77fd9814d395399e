import QtQuick
import Pondrel.Framework
import Pondrel.Services

/// One kind of shared data: its switch, what it is for, and the partners who get it.
Card {
    id: root

    required property string term
    required property string icon
    required property bool shared
    required property var partners

    signal toggled
    signal linkClicked(string url)

    height: column.height + 2 * Theme.space

    Column {
        id: column

        x: Theme.margin
        y: Theme.space
        width: root.width - 2 * x

        ListRow {
            width: parent.width
            icon: root.icon
            title: Terms.text(root.term)

            Toggle { text: Terms.text(root.term); checked: root.shared; onToggled: root.toggled() }
        }

        Caption {
            width: parent.width
            topPadding: Theme.space
            bottomPadding: Theme.spaceSmall
            text: Terms.text(root.term + "_text")
        }

        BodyText {
            visible: root.partners.length > 0
            text: Terms.text("privacy_choices/partners")
            font.bold: true
        }

        Flow {
            x: -Theme.space
            width: parent.width - 2 * x

            Repeater {
                model: root.partners

                TextButton {
                    required property var modelData

                    width: Math.min(implicitWidth, column.width)
                    text: modelData.name
                    onClicked: root.linkClicked(modelData.url)
                }
            }
        }
    }
}
