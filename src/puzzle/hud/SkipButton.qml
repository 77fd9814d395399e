import QtQuick
import Pondrel.Framework
import Pondrel.Puzzle

/// Says what a skip costs here and now: a held booster, a video, or the rest of a wait.
SecondaryButton {
    required property SkipLevelButton skip
    required property string place
    property bool useSkipBooster: true
    readonly property bool holdsBooster: useSkipBooster && skip.boosters > 0

    visible: skip.visible
    enabled: skip.secondsLeft === 0
    text: Terms.text("generic/skip")
    icon: !enabled ? "lock" : skip.rewarded && !holdsBooster ? "video" : "skip"
    detail: {
        if (!enabled)
            return Terms.text("game/skip/seconds").replace("{0}", skip.secondsLeft);
        if (!skip.rewarded)
            return "";
        return holdsBooster ? Terms.filled("game/skip/held", skip.boosters) : Terms.text("game/for_video");
    }
    onClicked: skip.Click(place, useSkipBooster)
}
