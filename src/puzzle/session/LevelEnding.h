#pragma once

#include "platform/Scope.h"
#include "puzzle/session/LevelCompletion.h"
#include "puzzle/session/ResultRouter.h"

namespace puzzle {

/// What follows once a level is decided: the record, the fade, the advert and the result or lose dialog.
class LevelEnding {
public:
    LevelEnding(SessionServices& services, std::unique_ptr<LevelCompletion> completion,
                std::unique_ptr<ResultRouter> router)
        : _services(services), _completion(std::move(completion)), _router(std::move(router))
    {}

    /// Comes before any animation, so that quitting during one keeps the win.
    void Record();
    void ClearCounters();
    void ShowWinFadeScreen();
    void Skip();
    void ShowLoss(int mistakes);
    void GoToBackLevel();
    /// The player has gone elsewhere: whatever was still to be shown is dropped.
    void Abandon();

private:
    void ShowFade(contracts::FadeData fade);
    void ShowGoldFade(platform::Action then);
    void ReportCompletion(bool skip);
    void WinInternal(bool skip);
    std::string LevelId() const;

    SessionServices& _services;
    std::unique_ptr<LevelCompletion> _completion;
    std::unique_ptr<ResultRouter> _router;
    contracts::LevelLocation _completedLocation;
    bool _awaitsFade = false;
    platform::Scope _scope;
};

}
