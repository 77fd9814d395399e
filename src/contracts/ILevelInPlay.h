#pragma once

#include "platform/Event.h"

#include <string>

namespace contracts {

/// The game state, as the banner and the level-up screen see it.
class ILevelInPlay {
public:
    virtual ~ILevelInPlay() = default;

    /// Whether the state is `Finished`, as it also is before the first level.
    virtual bool IsFinished() const = 0;
    /// Of the level in play, or the one just ended.
    virtual std::string LevelId() const = 0;
    /// Sets `level_override`.
    virtual void SetLevelOverride(int index) = 0;
};

/// What play tells the banner.
struct BannerCues {
    /// Raised when a level is won, a tutorial level starts or a run of the block puzzle stops.
    static inline platform::Event<> Hide;
    /// Answers `PauseMenu::IgnoreToggle`.
    static inline platform::Requester<bool> IgnorePauseMenu;
};

}
