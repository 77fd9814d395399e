import QtQuick
import Pondrel.Framework
import Pondrel.Shell

SettingsPageView {
    id: root

    required property SettingsMenu menu
    required property PrivacySettingsPage page

    title: Terms.text("settings/privacy_page/title")

    SettingsGroup {
        ListRow {
            visible: root.page.consentSettingsShown
            icon: "shield"
            text: Terms.text("settings/privacy_page/consent")
            onClicked: root.page.ShowConsentSettings()
        }

        ListRow {
            icon: "video"
            text: Terms.text("settings/ads_preferences_page/title")
            divider: false
            onClicked: root.menu.Show(SettingsMenu.AdsPreferences)
        }
    }

    SettingsGroup {
        ListRow {
            icon: "trash"
            color: Theme.cross
            iconColor: Theme.cross
            text: Terms.text("settings/privacy_page/delete")
            divider: false
            onClicked: root.page.ShowDeleteMyDataDialog()
        }
    }
}
