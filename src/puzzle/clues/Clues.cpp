/*
 * Builds the clue lines of a level from its localized terms and keeps their visible numbers in
 * order. Build creates the entries, hands them to the rules, has the board judged once and then
 * numbers the lines. After that, a language change only shows, hides and renumbers existing lines,
 * and tutorial events block or underline them. The subscriptions and the registration with the
 * rules live in _scope, which Release clears.
 */
#include "puzzle/clues/Clues.h"

#include "data/levels/GameModeResolver.h"
#include "data/levels/ILevelsSimplifier.h"
#include "data/saves/ICommonSaveData.h"
#include "platform/Localization.h"
#include "puzzle/clues/LevelValidatorParams.h"
#include "puzzle/session/GameState.h"
#include "puzzle/tutorial/TutorialStep.h"

namespace puzzle {

namespace {

// Only an upper bound: the loop normally ends at the first missing term.
constexpr int MostClues = 999;

}

Clues::Clues(GameState& gameState, data::ICommonSaveData& common, data::ILevelsSimplifier& simplifier,
             ILevelValidatorParams& params, platform::Localization& localization,
             contracts::IAnalyticsManager& analytics)
    : _gameState(gameState),
      _common(common),
      _simplifier(simplifier),
      _params(params),
      _localization(localization),
      _analytics(analytics)
{}

void Clues::Build()
{
    // Must come before AddLines, since each entry restores its stored tick in its constructor. It
    // stays off through the first evaluation too, so ticks already earned are not reported.
    LevelValidatorParams::NeedSendEvent = false;
    _storyTerm = QString::fromStdString(_gameState.LevelData().Term("_STORY"));
    AddLines();

    std::vector<ClueEntry*> lines;
    lines.reserve(_clueEntries.size());
    for (const auto& entry : _clueEntries)
        lines.push_back(entry.get());
    // The rules get bare pointers. They stay valid because each entry has its own allocation, and
    // _scope, declared last, ends the registration before the entries are destroyed.
    _scope.Own(_params.SetCurrentClues(std::move(lines)));
    // Later evaluations follow board changes, so without this call a restored board would show no
    // new automatic ticks until the first move.
    _params.CheckClueCondition(_gameState);
    UpdateClues();
    LevelValidatorParams::NeedSendEvent = true;

    _scope.Listen(_localization.LanguageChanged, [this] { UpdateClues(); });
    FollowTutorial();
    // Both the story and the entries notify through this signal, so the view reads them when they
    // are complete.
    Q_EMIT built();
}

void Clues::UpdateClues()
{
    const bool showExtraClues = _simplifier.FindExtraClues(Mode(), _gameState.LevelData().Id) != nullptr;
    int number = 1;
    for (const auto& entry : _clueEntries) {
        // With one extra line on top and two normal ones, hiding the extra shows the normal ones
        // as 1 and 2, though they were built as 2 and 3. Their order in the vector does not
        // change.
        const bool visible = showExtraClues || !entry->IsExtra();
        entry->SetVisible(visible);
        if (visible)
            entry->InitIndex(number++);
    }
}

QList<QObject*> Clues::EntriesForView() const
{
    QList<QObject*> entries;
    for (const auto& entry : _clueEntries)
        entries.append(entry.get());
    return entries;
}

contracts::GameMode Clues::Mode() const
{
    return data::GameModeResolver::GetModeByDifficulty(_common.SelectedDifficulty());
}

/// In any language: the rules count lines by position, hidden ones too.
const data::LevelSimplifier* Clues::FindExtras() const
{
    // A mode that is absent or switched off adds no extra lines at all.
    const auto* mode = _simplifier.GetSimplifier(Mode());
    if (!mode || !mode->enabled)
        return nullptr;
    const auto found = std::ranges::find(mode->levels, _gameState.LevelData().Id, &data::LevelSimplifier::id);
    return found != mode->levels.end() ? &*found : nullptr;
}

void Clues::AddLines()
{
    const auto* extras = FindExtras();
    if (extras && extras->IsAtTop())
        AddExtraClues(*extras);
    for (int clue = 1; clue <= MostClues; ++clue) {
        // The first gap ends the list: with terms 1, 2 and 4, only two lines are made.
        if (!AddClue("_CLUE_" + std::to_string(clue)))
            break;
    }
    if (extras && extras->IsAtBottom())
        AddExtraClues(*extras);
}

void Clues::AddExtraClues(const data::LevelSimplifier& extras)
{
    // An extra clue without a term is skipped and the next one is still tried.
    for (const int clue : extras.extra_clues_value)
        AddClue("_EXTRA_CLUE_" + std::to_string(clue));
}

bool Clues::AddClue(const std::string& suffix)
{
    const auto& level = _gameState.LevelData();
    const auto term = level.Term(suffix);
    if (!_localization.HasTerm(term))
        return false;
    // Counts the lines added so far, extra ones included, so a skipped term uses up no number. The
    // entry builds its storage key from this value.
    const int number = static_cast<int>(_clueEntries.size()) + 1;
    _clueEntries.push_back(std::make_unique<ClueEntry>(number, term, level.Id, _params, _analytics));
    return true;
}

void Clues::FollowTutorial()
{
    _scope.Listen(TutorialStep::CluesBlocked, [this] { Set(_blocked, true); });
    _scope.Listen(TutorialStep::Terminated, [this] { Set(_blocked, false); });
    // Positions count from zero and include hidden lines. With three lines, 2 underlines the last
    // and 3 does nothing.
    _scope.Listen(TutorialStep::ClueUnderlined, [this](int position) {
        if (position < std::ssize(_clueEntries))
            _clueEntries[position]->Underline();
    });
    _scope.Listen(TutorialStep::Completed, [this] {
        for (const auto& entry : _clueEntries)
            entry->SetNormalStyle();
    });
}

}
