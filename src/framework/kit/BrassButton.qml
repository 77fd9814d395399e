import QtQuick
import Pondrel.Framework

/// The button for rewards and purchases. Takes `text`, `icon` and `detail`.
LabelButton {
    color: Theme.brass
    edgeColor: Theme.brassDark
    textColor: Theme.ink
}
