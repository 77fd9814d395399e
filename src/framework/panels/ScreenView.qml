import QtQuick
import Pondrel.Framework

/// A full screen that fades in and out.
PanelView {
    default property alias content: fade.data

    UIPanelAnimator {
        id: fade

        anchors.fill: parent
    }
}
