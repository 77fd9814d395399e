/*
 * Carries the state of the event card and the handlers that keep it current. Init and UpdateState
 * do the same work, so a refresh is simply another Init. The picture, lock and button term are set
 * during that work, while the clock keeps its own text fresh between refreshes. Extensions and
 * next-event starts come in through listeners rather than calls on this class.
 */
#pragma once

#include "modes/stories/DetectiveStoriesPicture.h"
#include "modes/stories/EventClock.h"

namespace contracts {
class IAnalyticsManager;
class IBlockPuzzleParams;
}

namespace data {
class IDetectiveSaveData;
}

namespace modes {

/// The story event's card in the main menu. It gives the event's phases their step once a session, and stores what is
/// won in the time-over dialog above it.
class DetectiveStoriesSelectionMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")
    Q_PROPERTY(bool showed READ Showed NOTIFY changed)
    Q_PROPERTY(bool locked MEMBER _locked NOTIFY changed)
    Q_PROPERTY(bool besideChapters MEMBER _besideChapters NOTIFY changed)
    Q_PROPERTY(int levelsToUnlock MEMBER _levelsToUnlock NOTIFY changed)
    Q_PROPERTY(QString buttonTerm MEMBER _buttonTerm NOTIFY changed)
    Q_PROPERTY(modes::DetectiveStoriesPicture picture MEMBER _picture NOTIFY changed)
    Q_PROPERTY(modes::EventClock* clock READ Clock CONSTANT)

public:
    DetectiveStoriesSelectionMenu(DetectiveStoriesParams& params, data::IDetectiveSaveData& save,
                                  contracts::IAnalyticsManager& analytics,
                                  const contracts::IBlockPuzzleParams& chapters);

    void Init();
    void UpdateState() { Init(); }
    /// Locked or not.
    bool Showed() const { return _showed; }
    // Points into this object, so it is valid only as long as the menu lives.
    EventClock* Clock() { return &_clock; }

private:
    void ShowLockContainer();
    void AdvancePhases();
    void ShowCurrentEvent();
    void HidePanel();
    void ShowCurrentPicture();
    void OnEventExtended();
    void OnNextEventStarted();

    DetectiveStoriesParams& _params;
    data::IDetectiveSaveData& _save;
    contracts::IAnalyticsManager& _analytics;
    const contracts::IBlockPuzzleParams& _chapters;
    // Initialized from _params, which therefore has to stay declared above it.
    EventClock _clock{_params};
    bool _showed = false;
    bool _locked = false;
    bool _besideChapters = false;
    int _levelsToUnlock = 0;
    QString _buttonTerm;
    DetectiveStoriesPicture _picture;
    // Declared last, so it is destroyed first, before the fields that its listeners use.
    platform::Scope _grants;
};

}
