/*
 * Turns the run's score into the figures and bar above the board, and passes streaks, combos and
 * cleared lines on to the view as signals. `Refresh` sets all figures at once, while a change of
 * score goes through `OnScoresChanged`, which starts two animations side by side. These emit
 * `counted` as they move; `changed` covers the values that jump.
 */
#include "blockpuzzle/ui/Scoreboard.h"

#include "blockpuzzle/game/TurnProcessor.h"
#include "blockpuzzle/persistence/BlockPuzzleAttempt.h"
#include "blockpuzzle/persistence/BlockPuzzleUserData.h"
#include "blockpuzzle/views/BoardSpace.h"
#include "platform/Tween.h"

namespace blockpuzzle {

using namespace platform;

namespace {

constexpr double SecondsPerPoint = 0.05;
constexpr double LongestCountSeconds = 0.5;
constexpr double KeyBarSeconds = 0.45;

// Needs at least one cell, as it divides by their number.
QPointF AverageCenter(const Coords& cells)
{
    QPointF sum;
    for (const auto cell : cells)
        sum += GetCellCenterWorld(cell);
    return sum / static_cast<double>(cells.size());
}

}

Scoreboard::Scoreboard(const BlockPuzzleAttempt& attempt, const BlockPuzzleUserData& userData,
                       const BlockPuzzleConfig& config)
    : _attempt(attempt), _userData(userData), _config(config)
{
    Refresh();
    _scope.Listen(attempt.Score, [this](std::uint64_t score) { OnScoresChanged(score); });
    _scope.Listen(TurnProcessor::StreakPerformed, [this](int streak) { Q_EMIT streakPerformed(streak); });
    _scope.Listen(TurnProcessor::ComboPerformed, [this](int lines) { Q_EMIT comboPerformed(lines); });
    _scope.Listen(TurnProcessor::SingleLineAssembled, [this](const Coords& cells, std::uint64_t points) {
        Q_EMIT lineScored(AverageCenter(cells), QString::number(points));
    });
}

void Scoreboard::Refresh()
{
    // Stops running animations first, or they would overwrite the values set below.
    _counting.Clear();
    _score = _attempt.Score.Value();
    _bestScore = _userData.BestScore();
    _presentedScore = static_cast<double>(_score);
    _keyProgress = WayToNextKey();
    Q_EMIT changed();
    Q_EMIT counted();
}

QString Scoreboard::ScoreText() const
{
    return _presentedScore == 0 ? QString() : QString::number(std::nearbyint(_presentedScore), 'f', 0);
}

QString Scoreboard::EarnedKeys() const
{
    return QString::number(_config.KeysFor(_score));
}

QString Scoreboard::NextKeyScore() const
{
    return QString::number(_config.ScorePerKey * (_config.KeysFor(_score) + 1));
}

bool Scoreboard::IsNewInterface() const
{
    return _config.NewInterface;
}

void Scoreboard::OnScoresChanged(std::uint64_t score)
{
    // Keeps the old score for the duration of the count and for telling whether a key was crossed.
    const auto previous = std::exchange(_score, score);
    if (previous == score)
        return;
    // Both animations share this scope, so it is cleared once before either starts. They pick up
    // from the figures now shown, so a quick second score causes no jump.
    _counting.Clear();
    FillKeyBar();
    CountScore(previous);
    Q_EMIT changed();
    // Compares whole keys, so the signal comes once even if one move earns several.
    if (_config.KeysFor(score) > _config.KeysFor(previous))
        Q_EMIT keyEarned();
}

void Scoreboard::CountScore(std::uint64_t previous)
{
    // The scores are unsigned, so a drop must not reach the subtraction. A rise of 4 points counts
    // for 0.2 seconds; from 10 points on the limit of 0.5 holds.
    const double seconds =
        _score < previous ? LongestCountSeconds
                          : std::min(static_cast<double>(_score - previous) * SecondsPerPoint, LongestCountSeconds);
    _counting.Run(Tween(_presentedScore, static_cast<double>(_score), seconds, Ease::InCubic, [this](double value) {
        _presentedScore = value;
        Q_EMIT counted();
    }));
}

void Scoreboard::FillKeyBar()
{
    // With the bar at 0.8 and a target of 0.3, the end becomes 1.3, and the remainder below shows
    // it filling up and then climbing to 0.3. A target of exactly 0 is set without a run.
    const double target = WayToNextKey();
    // Past a key the bar runs on through full and starts again.
    const double end = target > 0 && target < _keyProgress ? target + 1 : target;
    _counting.Run(Tween(_keyProgress, end, target > 0 ? KeyBarSeconds : 0, DefaultEase, [this](double value) {
        _keyProgress = std::fmod(value, 1);
        Q_EMIT counted();
    }));
}

double Scoreboard::WayToNextKey() const
{
    // The remainder as a share of one key: at 100 points per key, 250 points give 0.5. A price of
    // 0 leaves the bar empty instead of dividing by zero.
    const auto perKey = _config.ScorePerKey;
    return perKey == 0 ? 0 : static_cast<double>(_score % perKey) / static_cast<double>(perKey);
}

}
