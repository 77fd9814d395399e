#pragma once

namespace shell {

/// What happens once in a process, however often the game restarts within it.
struct ProcessState {
    bool FirstEnter = true;
    bool NotificationsScheduled = false;
};

}
