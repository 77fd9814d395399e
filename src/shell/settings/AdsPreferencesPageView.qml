import QtQuick
import Pondrel.Framework
import Pondrel.Shell

SettingsPageView {
    id: root

    required property PrivacySettingsPage page

    title: Terms.text("settings/ads_preferences_page/title")

    SettingsGroup {
        padding: Theme.spaceLarge
        spacing: Theme.space

        Heading { font.pixelSize: Theme.fontButton; text: Terms.text(root.page.personalizationTerm) }
        BodyText { text: Terms.text("settings/ads_preferences_page/desc_p1") }
        BodyText { text: Terms.text("settings/ads_preferences_page/desc_android_p2") }
    }
}
