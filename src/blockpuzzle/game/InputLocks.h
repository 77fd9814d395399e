#pragma once

#include "platform/InputSwitch.h"

namespace blockpuzzle {

/// Keeps input off while anyone holds a lock. A turn and a tutorial's pause overlap, and either may be cancelled or
/// fail.
class InputLocks {
public:
    class [[nodiscard]] Lock {
    public:
        explicit Lock(InputLocks& locks) : _locks(locks)
        {
            ++_locks._held;
            _locks._input.Set(false);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock()
        {
            if (--_locks._held == 0)
                _locks._input.Set(true);
        }

    private:
        InputLocks& _locks;
    };

    explicit InputLocks(platform::InputSwitch& input) : _input(input) {}

private:
    platform::InputSwitch& _input;
    int _held = 0;
};

}
