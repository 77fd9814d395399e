import QtQuick
import QtQuick.Layouts
import Pondrel.Framework
import Pondrel.Economy
import Pondrel.BlockPuzzle

FadingDialog {
    id: root

    required property ResultScreen result

    component Figure: ColumnLayout {
        property alias title: caption.text
        property alias icon: symbol.name
        property alias value: number.text

        spacing: 0
        Layout.preferredWidth: 1

        Caption { id: caption; horizontalAlignment: Text.AlignHCenter }

        RowLayout {
            spacing: Theme.spaceSmall
            Layout.alignment: Qt.AlignHCenter

            Icon { id: symbol; size: 72; color: Theme.brassDark }
            Heading { id: number; font.pixelSize: Theme.fontTitle; Layout.fillWidth: false; Accessible.description: caption.text }
        }
    }

    dialog: result
    onVisibleChanged: {
        if (visible && result.isBest)
            // The linter takes Qt.callLater for a property.
            Qt.callLater(confetti.burst); // qmllint disable type
    }

    DeskBackground {}

    Sunburst { anchors.centerIn: sheet; anchors.verticalCenterOffset: -300; size: 1500; visible: root.result.isBest; opacity: 0.5 }

    Card {
        id: sheet

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -130
        width: Theme.dialogWidth
        height: figures.height + 160
        radius: Theme.radiusLarge

        ColumnLayout {
            id: figures

            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            width: parent.width - 2 * Theme.spaceLarge
            spacing: 0

            Rectangle {
                implicitWidth: 512 + 2 * Theme.spaceSmall
                implicitHeight: implicitWidth
                radius: Theme.radius
                color: Theme.blockBoard
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Theme.space

                Image {
                    anchors.centerIn: parent
                    source: root.result.preview
                    cache: false

                    Accessible.role: Accessible.Graphic
                    Accessible.name: Terms.text("blocks/result/last_board")
                }
            }

            Caption { text: Terms.text("blocks/score"); horizontalAlignment: Text.AlignHCenter }
            Heading { text: root.result.score; font.pixelSize: 132; horizontalAlignment: Text.AlignHCenter; Layout.topMargin: -12 }
            Divider { Layout.fillWidth: true; Layout.bottomMargin: Theme.space }

            RowLayout {
                Figure { title: Terms.text("blocks/best_score"); icon: "crown"; value: root.result.bestScore }
                Figure { title: Terms.text("blocks/keys"); icon: "items/key"; value: root.result.keysGained }
            }
        }

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            text: Terms.text(root.result.isBest ? "blocks/result/best_title" : "blocks/result/title")
            color: root.result.isBest ? Theme.brass : Theme.cross
        }
    }

    ColumnLayout {
        anchors.top: sheet.bottom
        anchors.topMargin: Theme.spaceLarge
        anchors.horizontalCenter: parent.horizontalCenter
        width: sheet.width
        spacing: Theme.space

        BrassButton {
            visible: root.result.offersNewChapter
            text: Terms.text("blocks/result/new_chapter")
            icon: "book"
            onClicked: root.result.GoToMainMenu()
        }

        LabelButton {
            text: Terms.text("blocks/result/more_keys")
            icon: "play"
            outlined: root.result.offersNewChapter
            color: outlined ? Theme.paperLight : Theme.moreKeys
            edgeColor: outlined ? Theme.moreKeys : Qt.darker(color, 1.5)
            textColor: outlined ? Theme.moreKeys : "white"
            onClicked: root.result.GetMoreKeys()
        }

        SecondaryButton {
            visible: !root.result.offersNewChapter
            text: Terms.text("blocks/main_menu")
            icon: "home"
            onClicked: root.result.GoToMainMenu()
        }
    }

    CoinCounter {
        x: parent.width - width - Theme.margin
        y: Display.topInset + Theme.space
        visible: root.result.showsCoins
        counter: root.result.coins
        onClicked: root.result.GotoShop()
    }

    Confetti { id: confetti }
}
