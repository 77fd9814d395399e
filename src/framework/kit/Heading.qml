import QtQuick
import Pondrel.Framework

/// A title in the bold serif.
BodyText {
    font.family: Theme.serif
    font.pixelSize: Theme.fontHeading
    font.bold: true

    Accessible.role: Accessible.Heading
}
