import QtQuick
import Pondrel.Framework

/// The game's mark and name, for the desk.
Row {
    spacing: Theme.space

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 168; height: 168; name: "logo" }

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: -Theme.spaceSmall

        Heading { text: "Pondrel"; color: Theme.paper; font.pixelSize: 124 }
        Caption { text: Terms.text("main_menu/tagline"); color: Theme.brassLight; font.letterSpacing: 3 }
    }
}
