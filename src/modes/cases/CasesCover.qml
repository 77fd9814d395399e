import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Modes

/// The season's cover as a print, for a dialog.
Card {
    implicitHeight: (width - 2 * cover.x) * 2 / 3 + 2 * cover.x
    radius: Theme.spaceTiny
    elevation: 10
    color: Theme.paperLight
    Layout.fillWidth: true

    Picture { id: cover; x: 14; y: x; width: parent.width - 2 * x; height: parent.height - 2 * x; name: "cases/cover" }
}
