import QtQuick
import Pondrel.Framework

/// Narration and dialogue, set like a book.
BodyText {
    font.family: Theme.serif
    lineHeight: 1.1
}
