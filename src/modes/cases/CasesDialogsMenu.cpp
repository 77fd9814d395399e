/*
 * Plays the phrases of one level and then leaves the page. Open picks the start or finish phrases
 * and fades the page in, and Show runs when that fade is over. Every click moves _currentIndex on
 * to the next phrase that may be spoken. When none is left, or the player skips,
 * GotoAfterLastPhrase starts the level or, after a win, shows an advert and then raises
 * ClosingEnded.
 */
#include "modes/cases/CasesDialogsMenu.h"

#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "data/saves/ICasesSaveData.h"
#include "modes/cases/CasesArt.h"
#include "modes/cases/CasesParams.h"

#include <algorithm>

namespace modes {

CasesDialogsMenu::CasesDialogsMenu(const CasesParams& params, const data::ICasesSaveData& cases,
                                   contracts::IAnalyticsManager& analytics, platform::Lazy<contracts::IAdManager> ads,
                                   std::unique_ptr<CasesLevelStarter> starter)
    : _params(params), _cases(cases), _analytics(analytics), _ads(ads), _starter(std::move(starter))
{}

void CasesDialogsMenu::Open(const std::string& levelId, bool isAfterLevel, double duration, double delay)
{
    _levelId = levelId;
    _isAfterLevel = isAfterLevel;
    _placeArt = PlaceArt(_params.CurrentChapterId());
    _phrases = isAfterLevel ? _params.GetFinishPhrases(levelId) : _params.GetStartPhrases(levelId);
    _currentIndex = 0;
    Q_EMIT changed();

    _animation.Reset();
    _animation.Page()->Show(duration, delay, [this] { Show(); });
}

void CasesDialogsMenu::Show()
{
    if (!_isAfterLevel)
        _analytics.cases_story_start(_levelId);
    // The opening slide of a season goes up without the CanBeSpoken test that other phrases pass.
    if (!_isAfterLevel && !_phrases.empty() && _params.IsFirstLevelInSeason(_params.CurrentSeasonId(), _levelId))
        _animation.ShowFirstSlide(_phrases.front());
    else
        TryShowNextPhrase();
}

void CasesDialogsMenu::OnNextClick()
{
    ++_currentIndex;
    TryShowNextPhrase();
}

void CasesDialogsMenu::TryShowNextPhrase()
{
    // With three phrases and the second barred, a click moves the index from 0 to 1, the loop
    // moves it to 2, and the third phrase is shown as the last.
    while (_currentIndex < _phrases.size() && !CanBeSpoken(_phrases[_currentIndex]))
        ++_currentIndex;
    if (_currentIndex < _phrases.size())
        _animation.ShowNextPhrase({_phrases[_currentIndex], _currentIndex + 1 == _phrases.size(), _isAfterLevel});
    else
        GotoAfterLastPhrase();
}

bool CasesDialogsMenu::CanBeSpoken(const CasesPhraseData& phrase) const
{
    const auto isSolved = [this](const QString& levelId) {
        return _cases.IsCompletedLevel(_params.CurrentSeasonId(), levelId.toStdString());
    };
    // The field is a comma-separated list, so "a,b" needs both levels solved. The empty case is
    // tested first because splitting an empty string yields one empty id, not none.
    return phrase.dependentTask.empty() ||
           std::ranges::all_of(QString::fromStdString(phrase.dependentTask).split(','), isSolved);
}

void CasesDialogsMenu::GotoAfterLastPhrase()
{
    _animation.BlockScreen();
    if (_isAfterLevel) {
        _ads->ShowInterstitial(contracts::AdPlacementName::WinScreenMainCases,
                               _scope.Guard([this] { ClosingEnded.Raise(); }));
        return;
    }
    _analytics.cases_story_complete(_levelId);
    _animation.Page()->Hide(CasesDialogsAnimationMenu::AnimationDuration, 0, [this] { _starter->PlayLevel(_levelId); });
}

}
