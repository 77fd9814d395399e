/*
 * Declares the choice of automatic popups as an interface and its one implementation here. A
 * caller tries the popups in an order of its own and stops when one returns true, since the class
 * sets no priority among them. The implementation holds references to its collaborators, which
 * must outlive it, and its only changing state is the update reason.
 */
#pragma once

#include "contracts/IMainMediator.h"
#include "platform/Container.h"

namespace platform {
class Clock;
}

namespace data {
class ICommonSaveData;
class IDetectiveSaveData;
}

namespace modes {
class DetectiveStoriesParams;
}

namespace shell {

class CasesPopupRule;

/// Decides which automatic popup is due. Each `TryShow` says whether it opened one; `onClosed` runs when that popup
/// has been closed, but not when it was left for another screen.
class ICommonPopupMediator {
public:
    virtual ~ICommonPopupMediator() = default;

    // Has to come before TryShowUpdatePopup, which returns false until a configuration has given a
    // reason to show.
    virtual void InitUpdatePopupData(const std::string& json) = 0;
    virtual bool TryShowUpdatePopup(platform::Action onClosed) = 0;
    virtual bool TryShowDetectiveStoriesStartPopup(platform::Action onClosed) = 0;
    virtual bool TryShowDetectiveStoriesFinishPopup(platform::Action onClosed) = 0;
    virtual bool TryShowCasesStartPopup(platform::Action onClosed) = 0;
};

class CommonPopupMediator final : public ICommonPopupMediator {
public:
    CommonPopupMediator(platform::Lazy<contracts::IMainMediator> mediator, data::ICommonSaveData& common,
                        const platform::Clock& clock, const CasesPopupRule& casesRule,
                        const modes::DetectiveStoriesParams& stories, const data::IDetectiveSaveData& storyRecord);

    void InitUpdatePopupData(const std::string& json) override;
    bool TryShowUpdatePopup(platform::Action onClosed) override;
    bool TryShowDetectiveStoriesStartPopup(platform::Action onClosed) override;
    bool TryShowDetectiveStoriesFinishPopup(platform::Action onClosed) override;
    bool TryShowCasesStartPopup(platform::Action onClosed) override;

private:
    // Judges by the stored reason and, for a soft update, the date; it changes nothing.
    bool CanShowUpdatePopup() const;

    // Used only to open a popup; the checks before that do not touch it.
    platform::Lazy<contracts::IMainMediator> _mediator;
    data::ICommonSaveData& _common;
    const platform::Clock& _clock;
    const CasesPopupRule& _casesRule;
    const modes::DetectiveStoriesParams& _stories;
    const data::IDetectiveSaveData& _storyRecord;
    // Starts as DontShow, so a configuration that cannot be read the first time means no update
    // popup.
    contracts::ShowUpdatePopupReason _updateReason = contracts::ShowUpdatePopupReason::DontShow;
};

}
