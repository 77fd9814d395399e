#pragma once

#include "contracts/Enums.h"
#include "platform/Scope.h"

namespace platform {
class Scenes;
}

namespace puzzle {

class SessionServices;

/// Decides whether the level in play may be skipped, and at what price.
class LevelSkipService {
public:
    using LevelSkipMode = contracts::LevelSkipMode;

    struct Modes {
        LevelSkipMode Main = LevelSkipMode::None;
        LevelSkipMode DetectiveStories = LevelSkipMode::None;
        LevelSkipMode Cases = LevelSkipMode::None;

        bool operator==(const Modes&) const = default;
    };

    LevelSkipService(SessionServices& services, platform::Scenes& scenes) : _services(services), _scenes(scenes) {}

    /// A skip was granted.
    platform::Event<> Skip;

    void Initialize(float levelSkipTimer, LevelSkipMode skipMode, LevelSkipMode skipModeDetectiveStories,
                    LevelSkipMode skipModeCases);

    const platform::Observable<Modes>& SkipMode() const { return _skipMode; }
    /// The whole seconds until a free skip.
    const platform::Observable<int>& SkipTimer() const { return _skipTimer; }
    LevelSkipMode CurrentSkipMode() const;
    /// Where the last request came from, for analytics.
    const std::string& CurrentPlace() const { return _currentPlace; }

    void RequestSkipLevel(const std::string& place, bool useSkipBooster);
    void ResetTimer();

private:
    void RequestRewardedSkip(bool useSkipBooster);
    void OnSceneLoaded(const std::string& scene);
    void CountDown();

    SessionServices& _services;
    platform::Scenes& _scenes;
    platform::Observable<Modes> _skipMode;
    platform::Observable<int> _skipTimer;
    float _skipTimerMax = 0;
    double _expiry = 0;
    std::string _previousScene = "CoreLoadingScene";
    std::string _currentPlace;
    platform::Connection _nextStep;
    platform::Scope _scope;
};

}
