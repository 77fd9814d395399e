import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Services

Item {
    id: root

    required property GdprInterfaceController dialog

    anchors.fill: parent

    InputBlocker {}
    DeskBackground {}

    DialogCard {
        visible: root.dialog.notice === ""
        Accessible.name: Terms.text("consent/welcome") + " " + productName.text

        Rectangle {
            implicitHeight: greeting.height
            radius: Theme.radius
            color: Theme.desk
            Layout.fillWidth: true

            Column {
                id: greeting

                width: parent.width
                topPadding: Theme.space
                bottomPadding: Theme.space

                Heading {
                    width: parent.width
                    text: Terms.text("consent/welcome")
                    color: Theme.paper
                    horizontalAlignment: Text.AlignHCenter
                }

                Heading {
                    id: productName

                    width: parent.width
                    text: "Pondrel"
                    color: Theme.welcome
                    font.pixelSize: 80
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }

        DialogText { text: Terms.text("consent/explanation") }

        Column {
            Layout.fillWidth: true

            TextButton {
                width: parent.width
                text: Terms.text("consent/learn_more")
                onClicked: root.dialog.OpenPrivacyPolicy()
            }

            Divider { width: parent.width }

            ListRow {
                width: parent.width
                icon: "document"
                text: Terms.text("consent/terms")
                onClicked: root.dialog.OpenTermsOfUse()
            }

            ListRow {
                width: parent.width
                icon: "shield"
                text: Terms.text("consent/policy")
                onClicked: root.dialog.OpenPrivacyPolicy()
            }
        }

        ListRow {
            title: Terms.text("consent/description").split("<age>").join(root.dialog.minAge)
            divider: false

            Toggle {
                text: Terms.text("consent/accept")
                checked: root.dialog.accepted
                Accessible.description: Terms.text("consent/description").split("<age>").join(root.dialog.minAge)
                onToggled: root.dialog.ToggleAcceptance()
            }
        }

        PrimaryButton {
            text: Terms.text("consent/confirm")
            enabled: root.dialog.accepted
            onClicked: root.dialog.Confirm()
        }
    }

    DialogCard {
        visible: root.dialog.notice !== ""
        title: Terms.text(root.dialog.notice)

        BodyText { text: Terms.text(root.dialog.notice && root.dialog.notice + "_text") }

        SecondaryButton {
            text: Terms.text("common/back")
            onClicked: root.dialog.CloseNotice()
        }
    }
}
