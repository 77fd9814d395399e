#pragma once

#include "platform/Event.h"

#include <map>

namespace platform {

/// Gives each press of the back key to one taker.
class BackKey {
public:
    /// The highest taker is asked first, and of equals the newest. It returns whether it used the press.
    Connection Take(int height, std::function<bool()> taker) { return _takers[height].Subscribe(std::move(taker)); }

    void Press();

private:
    struct Takers : Handlers<bool()> {
        using Handlers::Snapshot;
    };

    std::map<int, Takers, std::greater<>> _takers;
};

}
