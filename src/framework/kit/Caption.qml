import QtQuick
import Pondrel.Framework

/// A quiet remark beside something more important. On the desk, colour it Theme.paperSoft.
BodyText {
    color: Theme.inkSoft
    font.pixelSize: Theme.fontCaption
}
