import QtQuick
import Pondrel.Framework
import Pondrel.BlockPuzzle

FadingDialog {
    id: root

    DialogCard {
        title: Terms.text("blocks/tutorial/complete_title")
        picture: "items/key"
        pictureHeight: 220

        BodyText { text: Terms.text("blocks/tutorial/complete_text"); horizontalAlignment: Text.AlignHCenter }
        PrimaryButton { text: Terms.text("common/play"); icon: "play"; onClicked: root.dialog.Hide() }
    }
}
