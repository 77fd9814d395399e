import QtQuick
import Pondrel.Framework

/// Fades its children in or out over the whole screen. It blocks input until it has faded out.
Item {
    id: root

    enum Action { None, FadeIn, FadeOut }

    property int startAction: ScreenFade.None
    property int fadeInDuration: 500
    property int fadeOutDuration: 500

    function fadeIn() {
        fade.play(0, 1, fadeInDuration);
    }

    function fadeOut() {
        fade.play(1, 0, fadeOutDuration);
    }

    anchors.fill: parent

    Component.onCompleted: {
        if (startAction === ScreenFade.FadeIn)
            fadeIn();
        else if (startAction === ScreenFade.FadeOut)
            fadeOut();
    }

    InputBlocker { id: blocker }

    NumberAnimation {
        id: fade

        function play(start, end, milliseconds) {
            stop();
            root.opacity = start;
            blocker.visible = true;
            to = end;
            duration = milliseconds;
            restart();
        }

        target: root
        property: "opacity"
        easing.type: Easing.OutQuad
        onFinished: blocker.visible = to > 0
    }
}
