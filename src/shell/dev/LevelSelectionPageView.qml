pragma ComponentBehavior: Bound
import QtQuick
import Pondrel.Framework
import Pondrel.Shell

Card {
    id: root

    required property CheatsPage page
    readonly property string title: "Levels"

    ListView {
        anchors.fill: parent
        anchors.margins: Theme.space
        clip: true
        model: root.page.ListLevels()

        delegate: ListRow {
            required property int index
            required property string modelData

            width: ListView.view.width
            text: modelData
            onClicked: root.page.ChooseLevel(index)
        }
    }
}
