import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Shell

SettingsPageView {
    id: root

    required property SettingsMenu menu
    required property AboutPage page

    title: Terms.text("settings/about_page/title")

    GameTitle { Layout.alignment: Qt.AlignCenter; Layout.topMargin: Theme.spaceLarge }
    DialogText { color: Theme.paper; text: Terms.text("settings/about_page/text") }

    SettingsGroup {
        ListRow {
            icon: "shield"
            text: Terms.text("settings/privacy_page/title")
            onClicked: root.menu.Show(SettingsMenu.Privacy)
        }

        ListRow {
            icon: "link"
            text: Terms.text("settings/about_page/privacy_policy")
            onClicked: root.page.OpenPolicyPage()
        }

        ListRow {
            icon: "link"
            text: Terms.text("settings/about_page/terms_of_use")
            divider: false
            onClicked: root.page.OpenToSPage()
        }
    }

    Caption { horizontalAlignment: Text.AlignHCenter; color: Theme.paperSoft; text: root.page.appVersion }
}
