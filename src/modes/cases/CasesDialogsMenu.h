#pragma once

#include "modes/cases/CasesDialogsAnimationMenu.h"
#include "modes/cases/CasesLevelStarter.h"

namespace contracts {
class IAnalyticsManager;
}

namespace modes {

/// The dialogue before a level, which ends by starting it, or the one after a win.
class CasesDialogsMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the case screen")
    Q_PROPERTY(modes::CasesDialogsAnimationMenu* animation READ Animation CONSTANT)
    Q_PROPERTY(QString placeArt MEMBER _placeArt NOTIFY changed)
    Q_PROPERTY(bool afterLevel MEMBER _isAfterLevel NOTIFY changed)

public:
    CasesDialogsMenu(const CasesParams& params, const data::ICasesSaveData& cases,
                     contracts::IAnalyticsManager& analytics, platform::Lazy<contracts::IAdManager> ads,
                     std::unique_ptr<CasesLevelStarter> starter);

    /// Fades the page in and starts to speak.
    void Open(const std::string& levelId, bool isAfterLevel, double duration, double delay);

    Q_INVOKABLE void OnNextClick();
    Q_INVOKABLE void OnSkipClick() { GotoAfterLastPhrase(); }

    /// A closing dialogue leads only forward, to its clue.
    bool CanBeLeft() { return !_isAfterLevel && _animation.Page()->IsInteractive(); }

    CasesDialogsAnimationMenu* Animation() { return &_animation; }

    /// Raised when a closing dialogue and its advert are over.
    platform::Event<> ClosingEnded;

private:
    void Show();
    void TryShowNextPhrase();
    bool CanBeSpoken(const CasesPhraseData& phrase) const;
    void GotoAfterLastPhrase();

    const CasesParams& _params;
    const data::ICasesSaveData& _cases;
    contracts::IAnalyticsManager& _analytics;
    platform::Lazy<contracts::IAdManager> _ads;
    std::unique_ptr<CasesLevelStarter> _starter;
    std::string _levelId;
    bool _isAfterLevel = false;
    QString _placeArt;
    std::vector<CasesPhraseData> _phrases;
    std::size_t _currentIndex = 0;
    CasesDialogsAnimationMenu _animation;
    platform::Scope _scope;
};

}
