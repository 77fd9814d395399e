#pragma once

#include "platform/Scope.h"
#include "puzzle/tutorial/TutorialStep.h"

namespace data {
struct TutorialScript;
}

namespace platform {
class InputSwitch;
}

namespace puzzle {

/// One run of a tutorial level's script. Destroying it terminates the running step and gives input back.
class TutorialSequence {
public:
    static inline platform::Event<> Started;
    static inline platform::Event<> Ended;

    /// Throws when the steps cannot be read.
    TutorialSequence(const data::TutorialScript& script, platform::InputSwitch& input,
                     contracts::IAnalyticsManager& analytics);
    ~TutorialSequence();

    void Start();
    void CompleteTutorial();

    const std::string LevelId;
    const std::vector<TutorialStep>& Steps() const { return _steps; }

private:
    platform::Routine Sequence();
    platform::Routine PauseInput();

    platform::InputSwitch& _input;
    contracts::IAnalyticsManager& _analytics;
    std::vector<TutorialStep> _steps;
    TutorialStep* _currentStep = nullptr;
    platform::Scope _scope;
};

}
