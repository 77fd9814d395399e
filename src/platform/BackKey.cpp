/*
 * Offers a press to the takers from the greatest height down, newest first, until one uses it.
 */
#include "platform/BackKey.h"

#include <ranges>

namespace platform {

void BackKey::Press()
{
    for (const auto& [height, takers] : _takers) {
        const auto slots = takers.Snapshot();
        for (const auto& slot : slots | std::views::reverse) {
            // Asked just before the call, so a taker cancelled by an earlier one is skipped.
            if (slot->IsActive() && slot->Handler())
                return;
        }
    }
}

}
