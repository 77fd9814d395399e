import QtQuick
import Pondrel.Framework

/// Marks a button that leads to levels added since its difficulty was finished.
Badge {
    x: parent.width - width + Theme.spaceTiny
    y: -height / 3
    text: Terms.text("main_menu/new")
}
