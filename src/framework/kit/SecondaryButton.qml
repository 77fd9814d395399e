import QtQuick
import Pondrel.Framework

/// A paper button for the other choices. Takes `text`, `icon` and `detail`.
LabelButton {
    color: Theme.paperLight
    edgeColor: Theme.paperDark
    textColor: Theme.desk
    outlined: true
}
