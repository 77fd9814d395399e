/*
 * Plays a script's steps one after another as a coroutine. Each step is performed, awaited,
 * followed by a one-second pause without input, and only then terminated.
 */
#include "puzzle/tutorial/TutorialSequence.h"

#include "data/levels/TutorialMap.h"
#include "platform/InputSwitch.h"
#include "platform/Log.h"
#include "puzzle/tutorial/TutorialDialog.h"

#include <QScopeGuard>

/// Scripts write a cell as [x, y]. Outside any namespace, where lookup by a QPoint argument finds it.
inline void ReadJson(const platform::json::Value& value, QPoint& point)
{
    point = {value.at(0).get<int>(), value.at(1).get<int>()};
}

namespace puzzle {

using namespace platform;

namespace {

Wait Completion()
{
    return Wait([](Action done) { return TutorialStep::Completed.Subscribe(std::move(done)); });
}

}

TutorialSequence::TutorialSequence(const data::TutorialScript& script, InputSwitch& input,
                                   contracts::IAnalyticsManager& analytics)
    : LevelId(script.LevelId), _input(input), _analytics(analytics)
{
    json::Assign(script.Steps, _steps);
}

TutorialSequence::~TutorialSequence()
{
    // The routine is stopped first, so that it cannot go on to another step while the current one
    // is terminated.
    _scope.Clear();
    // Between steps the pointer still names a step that has been terminated, which must not be
    // announced twice.
    if (_currentStep && _currentStep->IsRunning())
        _currentStep->Terminate();
}

void TutorialSequence::Start()
{
    _scope.Run(Sequence());
}

void TutorialSequence::CompleteTutorial()
{
    Log::Warning("Complete tutorial [{}]", _currentStep ? _currentStep->Title : "");
    if (!_currentStep)
        return;
    _currentStep->Terminate();
    Ended.Raise();
}

Routine TutorialSequence::Sequence()
{
    Started.Raise();
    co_await PauseInput();
    for (auto& step : _steps) {
        while (!TutorialDialog::SubscribedToPopupDialogShown())
            co_await NextFrame();
        // This pointer, and the callbacks that capture a step, need _steps to keep its elements in
        // place once the run has started.
        _currentStep = &step;
        step.Perform(_analytics);
        // A step may complete inside Perform. Its event has then already passed, and waiting for
        // it would never end.
        if (!step.IsComplete())
            co_await Completion();
        co_await PauseInput();
        step.Terminate();
    }
    Ended.Raise();
    Log::Info("TUTORIAL FINISHED!");
}

/// Lets the player see what has just happened before the next step begins.
Routine TutorialSequence::PauseInput()
{
    _input.Set(false);
    // The guard also restores input if the coroutine is destroyed during the pause.
    const QScopeGuard restore([&input = _input] { input.Set(true); });
    co_await Seconds(1);
}

}
