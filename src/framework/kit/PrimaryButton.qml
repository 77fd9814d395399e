import QtQuick
import Pondrel.Framework

/// The one thing a screen hopes the player does next. Takes `text`, `icon` and `detail`.
LabelButton {
    color: Theme.action
    textColor: Theme.paperLight
}
