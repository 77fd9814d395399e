/*
 * Offers today's challenge from the main menu. Init copies the visibility, date and button label
 * into plain fields, which do not follow the clock or the saves by themselves, so it has to run
 * again when the day or the progress changes. Init may also open the info dialog, which is closed
 * through the mediator.
 */
#pragma once

#include "contracts/IMainMediator.h"
#include "data/saves/IProgressSaveData.h"
#include "framework/stage/ViewModel.h"
#include "modes/daily/CalendarUtils.h"
#include "modes/daily/DailyChallengesParams.h"
#include "platform/Clock.h"

namespace modes {

/// The daily challenge's tile in the main menu.
class DailyChallengesSelectionMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the main menu")
    Q_PROPERTY(bool showed MEMBER _showed NOTIFY changed)
    Q_PROPERTY(QString monthTerm MEMBER _monthTerm NOTIFY changed)
    Q_PROPERTY(int day MEMBER _day NOTIFY changed)
    Q_PROPERTY(QString buttonTerm MEMBER _buttonTerm NOTIFY changed)

public:
    DailyChallengesSelectionMenu(const platform::Clock& clock, const DailyChallengesParams& params,
                                 const ICalendarUtils& calendar, const data::ICommonSaveData& common,
                                 const data::IProgressSaveData& progress, contracts::IMainMediator& mediator)
        : _clock(clock), _params(params), _calendar(calendar), _common(common), _progress(progress), _mediator(mediator)
    {}

    /// The first time the tile is shown it also introduces the mode.
    void Init();
    Q_INVOKABLE void HideStartDailyChallengesDialog() { _mediator.CloseDailyChallengesInfoDialog(); }

private:
    const platform::Clock& _clock;
    const DailyChallengesParams& _params;
    const ICalendarUtils& _calendar;
    const data::ICommonSaveData& _common;
    // Tells whether a daily game is under way, which decides between the continue and play labels.
    const data::IProgressSaveData& _progress;
    contracts::IMainMediator& _mediator;
    // While this is false, Init leaves the other fields at their former values.
    bool _showed = false;
    QString _monthTerm;
    int _day = 0;
    QString _buttonTerm;
};

}
