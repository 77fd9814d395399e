pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Shell

SettingsPageView {
    id: root

    required property TutorialsPage page

    title: Terms.text("settings/tutorials_page/title")

    SettingsGroup {
        Repeater {
            model: root.page.count

            ListRow {
                required property int index

                icon: "pencil"
                text: Terms.filled("settings/tutorials_page/lesson", index + 1)
                divider: index < root.page.count - 1
                onClicked: root.page.GoToTutorial(index)
            }
        }
    }

    DialogText { color: Theme.paperSoft; text: Terms.text("settings/tutorials_page/text") }
}
