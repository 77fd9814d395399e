import QtQuick
import Pondrel.Framework
import Pondrel.Shell

DialogView {
    required property LoaderScreen panel

    interactable: panel.interactable

    Spinner { anchors.centerIn: parent; size: 180 }
}
