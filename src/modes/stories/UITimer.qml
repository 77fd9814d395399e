import QtQuick
import Pondrel.Framework
import Pondrel.Modes

/// A time badge for an owner that counts the days and hours itself.
EventTimeBadge {
    function changeTimerState(isActive: bool, daysLeft: int, hoursLeft: int) {
        over = !isActive;
        text = isActive ? Terms.filled("events/timer", daysLeft).replace("@@@", hoursLeft) : Terms.text("events/over_title");
    }
}
