pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Shell

SettingsPageView {
    id: root

    required property LanguagePage page

    title: Terms.text("settings/language_page/title")

    SettingsGroup {
        Repeater {
            id: languages

            model: root.page.languages

            ListRow {
                id: row

                required property int index
                required property string name
                required property string nativeName
                required property bool usable

                text: nativeName
                enabled: usable
                opacity: usable ? 1 : 0.25
                divider: index < languages.count - 1
                Accessible.role: Accessible.RadioButton
                Accessible.checked: name === Terms.language
                onClicked: root.page.TryChangeLanguage(name)

                Icon { name: "check"; color: Theme.check; opacity: row.name === Terms.language ? 1 : 0 }
            }
        }
    }
}
