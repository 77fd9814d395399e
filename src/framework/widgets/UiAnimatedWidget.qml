import QtQuick
import Pondrel.Framework

/// A part of a screen that comes and goes by itself, the way a panel does.
UIPanelAnimator {
    property bool isShowed: false
    property var baseData: null

    function showWidget(widgetData, immediate) {
        isShowed = true;
        baseData = widgetData;
        PlayShow(immediate);
    }

    function hideWidget(immediate) {
        PlayHide(immediate);
        baseData = null;
        isShowed = false;
    }

    followsPanel: false
}
