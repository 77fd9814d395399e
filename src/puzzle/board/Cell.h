#pragma once

#include "contracts/Enums.h"
#include "framework/stage/ViewModel.h"
#include "platform/Container.h"
#include "platform/Scope.h"

#include <QPoint>

namespace contracts {
class IAnalyticsManager;
class IGameState;
}

namespace data {
class IHintSaveData;
}

namespace framework {
class AudioManager;
}

namespace puzzle {

class Cell;
class TouchAndGesturesService;

using contracts::CellPossibleState;
using contracts::CellRealState;

struct CellStateChangedEventArgs {
    puzzle::Cell& Cell;
    bool Guessed = true;  ///< False only for a wrong guess under limited mistakes.
};

/// The collaborators that all cells share.
struct CellServices {
    CellServices(framework::AudioManager& audio, TouchAndGesturesService& touches,
                 platform::Lazy<data::IHintSaveData> hints, platform::Lazy<contracts::IAnalyticsManager> analytics,
                 platform::Lazy<contracts::IGameState> game)
        : Audio(audio), Touches(touches), Hints(hints), Analytics(analytics), Game(game)
    {}

    framework::AudioManager& Audio;
    TouchAndGesturesService& Touches;
    platform::Lazy<data::IHintSaveData> Hints;
    platform::Lazy<contracts::IAnalyticsManager> Analytics;
    platform::Lazy<contracts::IGameState> Game;
};

/// One square of the board. What a tap does to it is up to the rule set, of which each is a subclass.
class Cell : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from a pool")
    Q_PROPERTY(QString name MEMBER _name NOTIFY nameChanged)
    Q_PROPERTY(Mark icon READ Icon NOTIFY iconChanged)
    Q_PROPERTY(Glow glow MEMBER _glow NOTIFY overlayChanged)
    Q_PROPERTY(double glowAlpha READ GlowAlpha NOTIFY overlayChanged)
    Q_PROPERTY(double shadeAlpha READ ShadeAlpha NOTIFY overlayChanged)
    Q_PROPERTY(Mark sparks MEMBER _sparks NOTIFY changed)
    Q_PROPERTY(bool finger READ HasFinger NOTIFY changed)
    Q_PROPERTY(QPoint globalCoords READ GlobalCoords NOTIFY nameChanged)

public:
    enum class Mark { None, Check, Cross, GreyCross, CheckByHint, CrossByHint };
    Q_ENUM(Mark)
    /// What a flash of colour over the cell stands for.
    enum class Glow { Sweep, Mistake, Win };
    Q_ENUM(Glow)

    /// Whether the reveal toggle is on.
    static inline platform::Requester<bool> HintRevealCellButtonStateRequester;
    /// Whether the switcher is on its cross side.
    static inline platform::Requester<bool> SwitcherStateRequester;

    explicit Cell(CellServices& services) : _services(services) {}

    platform::Event<const CellStateChangedEventArgs&> StateChanged;
    platform::Event<Cell&> RevealedByClearMistakes;

    CellPossibleState State() const { return _state; }
    CellRealState RealState() const { return _realState; }
    bool IsEmpty() const { return _state == CellPossibleState::Empty; }
    bool IsChecked() const;
    bool IsCorrect() const;
    bool IsMistake() const { return !IsEmpty() && !IsCorrect(); }
    /// Whether a check elsewhere in its row or column may lock it.
    virtual bool CanBeOverridden() const = 0;
    bool ClickEnabled() const;

    /// Column and row, in its block and on the whole board.
    QPoint Coords() const { return _coords; }
    QPoint GlobalCoords() const { return _globalCoords; }
    /// Its row's title and its column's, for assistive tools.
    const QString& Name() const { return _name; }
    Mark Icon() const { return _icon; }
    double GlowAlpha() const { return _glowAlpha; }
    double ShadeAlpha() const { return _shadeAlpha; }
    bool HasFinger() const { return _finger; }

    void SetCoords(int x, int y, QPoint blockOrigin);
    void SetName(QString name);
    void SetRealState(bool isInSolution);
    /// Draws the automatic cross and locks the cell, or lifts both.
    void SetStateOverride(bool value);
    /// A tutorial switches off the cells that it is not talking about.
    void SetEnabled(bool enabled) { _enabled = enabled; }

    virtual void SetState(CellPossibleState target) = 0;
    /// These two exist under free marking only.
    virtual void SetStateSilently(CellPossibleState target);
    virtual void RevealByClearMistakes(double delay, std::function<void(Cell&)> updateOrthogonalCells);

    Q_INVOKABLE void Tap();

    /// While a hint waits for its target, the cells that cannot be one step back.
    void OnRevealToggled(bool on);
    void PlayWinAnimation(double pause, platform::Action onComplete);
    void ShowFinger() { Set(_finger, true); }
    void HideFinger() { Set(_finger, false); }
    /// Makes it as new, and tells no listener.
    void ClearCellInfo();

Q_SIGNALS:
    void nameChanged();
    void iconChanged();
    void overlayChanged();
    /// The player has put a mark here.
    void punched();

protected:
    virtual void OnTap() = 0;
    /// Shows the truth of an empty cell.
    virtual void RevealByHint() = 0;

    bool IsTrueCell() const { return _realState == CellRealState::Checked; }
    void UpdateIcon();
    void SetIcon(Mark icon);
    void InvokeStateChanged(bool guessed = true) { StateChanged.Raise({*this, guessed}); }
    void PlaySound(const std::string& clip) const;
    void PlaySparks(Mark colour);
    platform::Routine FadeGlow(Glow glow, double from, double to, double seconds);

    CellPossibleState _state = CellPossibleState::Empty;
    bool _interactive = true;
    bool _overrideState = false;
    platform::Connection _animation;  ///< Drives the glow, so there is one at a time.

private:
    void ConsumeRevealBooster();
    void SetOverlay(double& alpha, double value);
    platform::Routine WinAnimation(double pause, platform::Action onComplete);

    CellServices& _services;
    CellRealState _realState = CellRealState::Crossed;
    QPoint _coords;
    QPoint _globalCoords;
    QString _name;
    bool _enabled = true;

    Mark _icon = Mark::None;
    Mark _sparks = Mark::None;
    Glow _glow = Glow::Sweep;
    double _glowAlpha = 0;
    double _shadeAlpha = 0;
    bool _finger = false;
    platform::Connection _shading;
    platform::Connection _sparking;
};

}
