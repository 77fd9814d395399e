/*
 * Declares the score view model, which keeps real and shown values apart. `_score` follows the run
 * at once, while `_presentedScore` and `_keyProgress` lag behind it in animations. The properties
 * are split the same way between two signals, so the texts bound to `changed` are not rebuilt on
 * every animation step.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "platform/Scope.h"

#include <QPointF>

namespace blockpuzzle {

class BlockPuzzleAttempt;
struct BlockPuzzleConfig;
class BlockPuzzleUserData;

/// The figures above the board, and the calls that rise from it after a clear.
class Scoreboard : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Belongs to the mini-game")
    Q_PROPERTY(QString score READ ScoreText NOTIFY counted)
    Q_PROPERTY(double keyProgress READ KeyProgress NOTIFY counted)
    Q_PROPERTY(QString bestScore READ BestScore NOTIFY changed)
    Q_PROPERTY(QString earnedKeys READ EarnedKeys NOTIFY changed)
    Q_PROPERTY(QString nextKeyScore READ NextKeyScore NOTIFY changed)
    Q_PROPERTY(bool newInterface READ IsNewInterface NOTIFY changed)

public:
    Scoreboard(const BlockPuzzleAttempt& attempt, const BlockPuzzleUserData& userData, const BlockPuzzleConfig& config);

    /// Shows the run as it stands, without counting up to it.
    void Refresh();

    /// Empty for no points.
    QString ScoreText() const;
    double KeyProgress() const { return _keyProgress; }
    QString BestScore() const { return QString::number(_bestScore); }
    QString EarnedKeys() const;
    QString NextKeyScore() const;
    bool IsNewInterface() const;

Q_SIGNALS:
    // Emitted at each step of either animation, so handlers should be cheap.
    void counted();
    void keyEarned();
    void lineScored(QPointF center, const QString& points);
    void streakPerformed(int streak);
    void comboPerformed(int lines);

private:
    void OnScoresChanged(std::uint64_t score);
    void CountScore(std::uint64_t previous);
    void FillKeyBar();
    // From 0 up to but not including 1, taken from `_score` and not from the shown figure.
    double WayToNextKey() const;

    const BlockPuzzleAttempt& _attempt;
    const BlockPuzzleUserData& _userData;
    const BlockPuzzleConfig& _config;
    std::uint64_t _score = 0;
    // Read in `Refresh` and kept until the next one.
    std::uint64_t _bestScore = 0;
    // Fractional while counting; `ScoreText` rounds it.
    double _presentedScore = 0;
    double _keyProgress = 0;
    // Holds just the animations, so clearing it leaves the subscriptions in `_scope` alone.
    platform::Scope _counting;
    platform::Scope _scope;
};

}
