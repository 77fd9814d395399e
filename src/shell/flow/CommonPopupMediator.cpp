/*
 * Checks whether an update, story or cases popup is due and, if so, has the main mediator open it.
 * The update popup depends on a reason worked out beforehand from a JSON configuration; the others
 * ask the event state, the records or the cases rule at each call. None of the methods here
 * records that a popup was shown, so repeated calls rely on those records being updated elsewhere.
 */
#include "shell/flow/CommonPopupMediator.h"

#include "data/saves/ICommonSaveData.h"
#include "data/saves/IDetectiveSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "shell/flow/AppVersion.h"
#include "shell/flow/CasesPopupRule.h"

namespace shell {

using namespace platform;
using Reason = contracts::ShowUpdatePopupReason;

namespace {

struct VersionLimits {
    std::string Hard;
    std::string Soft;

    void Describe(auto& field)
    {
        field("hard", Hard);
        field("soft", Soft);
    }
};

struct UpdateSettings {
    VersionLimits Limits;

    void Describe(auto& field) { field("android_max_version", Limits); }
};

}

CommonPopupMediator::CommonPopupMediator(Lazy<contracts::IMainMediator> mediator, data::ICommonSaveData& common,
                                         const Clock& clock, const CasesPopupRule& casesRule,
                                         const modes::DetectiveStoriesParams& stories,
                                         const data::IDetectiveSaveData& storyRecord)
    : _mediator(mediator),
      _common(common),
      _clock(clock),
      _casesRule(casesRule),
      _stories(stories),
      _storyRecord(storyRecord)
{}

// Both limits are inclusive, and the hard one is tested first. With hard 1.2.0 and soft 1.4.0, a
// running 1.2.0 gives ShowHard, 1.3.0 gives ShowSoft and 1.5.0 gives DontShow.
void CommonPopupMediator::InitUpdatePopupData(const std::string& json)
{
    try {
        const auto limits = json::Read<UpdateSettings>(json).Limits;
        const AppVersion hard(limits.Hard);
        const AppVersion soft(limits.Soft);
        // All three versions are parsed before the reason is assigned, so a malformed one throws
        // and leaves the earlier reason standing.
        const AppVersion running(Device::ApplicationVersion());
        _updateReason = hard >= running ? Reason::ShowHard : soft >= running ? Reason::ShowSoft : Reason::DontShow;
    } catch (const std::exception&) {
        Log::Warning("Incorrect version configuration {}", json);
    }
}

bool CommonPopupMediator::CanShowUpdatePopup() const
{
    // A hard update is due at every call. A soft one waits for a calendar day later than that of
    // its last showing, so 23:50 and 00:10 the next day both qualify.
    return _updateReason == Reason::ShowHard ||
           (_updateReason == Reason::ShowSoft && _clock.Now().Date() > _common.LastDateShowedUpdatePopup().Date());
}

bool CommonPopupMediator::TryShowUpdatePopup(Action onClosed)
{
    // On false the callback is dropped without being run, so the caller has to carry on by itself.
    if (!CanShowUpdatePopup())
        return false;
    _mediator->ShowUpdatePopup({std::move(onClosed), _updateReason});
    return true;
}

bool CommonPopupMediator::TryShowDetectiveStoriesStartPopup(Action onClosed)
{
    if (!_stories.IsMainPhaseCurrentEvent() || _storyRecord.IsShowedStartPopup())
        return false;
    _mediator->ShowEventInfoDialog({.on_closed = std::move(onClosed), .page = 3});
    return true;
}

bool CommonPopupMediator::TryShowDetectiveStoriesFinishPopup(Action onClosed)
{
    // The finish popup is tied to the current event's own data, so its shown mark is read from
    // there and not from the record as a whole.
    if (!_stories.IsEndPhaseCurrentEvent() || _storyRecord.CurrentEventData().IsShowedExtendDialog)
        return false;
    _mediator->ShowEventFinishedDialog({std::move(onClosed)});
    return true;
}

bool CommonPopupMediator::TryShowCasesStartPopup(Action onClosed)
{
    if (!_casesRule.CanShowCasesStartPopup())
        return false;
    _mediator->ShowCasesInfoDialog({std::move(onClosed)});
    return true;
}

}
