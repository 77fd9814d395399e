import QtQuick
import Pondrel.Framework

/// A dialog: the screen below dims, and the children, usually one DialogCard, pop in.
PanelView {
    id: root

    default property alias content: pop.data

    signal outsideClicked

    UIPanelAnimator {
        anchors.fill: parent

        Scrim {
            anchors.fill: parent
            onClicked: root.outsideClicked()
        }
    }

    UIPanelAnimator {
        id: pop

        anchors.fill: parent
        showConfig.useScale: true
        hideConfig.useScale: true
    }
}
