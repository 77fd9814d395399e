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

        Column {
            Layout.fillWidth: true

            Heading {
                width: parent.width
                text: Terms.text("consent/welcome")
                horizontalAlignment: Text.AlignHCenter
            }

            Heading {
                id: productName

                width: parent.width
                text: "Pondrel"
                color: Theme.welcome
                style: Text.Outline
                styleColor: Theme.actionDark
                font.pixelSize: 80
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Divider { Layout.alignment: Qt.AlignHCenter; Layout.fillWidth: false; implicitWidth: 300; ornament: true }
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
