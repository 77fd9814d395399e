/*
 * Records the course of a detective story event in the save document. The methods replace the
 * current event record as a whole, with a status that runs from `MainPhase` through `EndPhase`,
 * possibly `ExtendedPhase`, to `Finished` and back to `None`. They do not check the status they
 * find, so the order of calls is up to the caller. Starting, ending, extending and finishing also
 * report to analytics. Progress and launch counts are kept per event id outside that record, so
 * replacing it leaves them alone.
 */
#include "contracts/IAnalyticsManager.h"
#include "contracts/IDetectiveStoriesParams.h"
#include "data/Bindings.h"
#include "data/saves/IDetectiveSaveData.h"
#include "data/saves/IProgressSaveData.h"
#include "data/saves/SaveAccessor.h"
#include "platform/Clock.h"
#include "platform/Container.h"

namespace data {

using namespace platform;

namespace {

using enum contracts::DetectiveStoriesEventStatus;

class DetectiveSaveData final : public IDetectiveSaveData, SaveAccessor {
public:
    DetectiveSaveData(ISaveService& service, const Clock& clock, IProgressSaveData& progress,
                      Lazy<contracts::IDetectiveStoriesParams> params, Lazy<contracts::IAnalyticsManager> analytics)
        : SaveAccessor(service), _clock(clock), _progress(progress), _params(params), _analytics(analytics)
    {}

    // The getter returns a copy. The setter below changes the loaded document without writing it,
    // so the caller has to see to a later write.
    DetectiveStoriesCurrentEventData CurrentEventData() const override { return Record(); }
    void SetCurrentEventData(DetectiveStoriesCurrentEventData record) override { Record() = std::move(record); }
    const OrderedMap<int, int>& EventsProgress() const override { return Document().detective_story_events_progress; }
    const OrderedMap<int, int>& LaunchesCount() const override { return Document().detective_story_launches_count; }
    // Progress is kept under the event's own id, so that of other events is untouched.
    void StoreData(int id, int nextLevel) override { Store(Document().detective_story_events_progress[id], nextLevel); }

    void StartEvent(int eventId) override
    {
        const auto now = _clock.Now().ToSortable();
        Log::Info("---DS START NEW EVENT: {} with id {}", now, eventId);
        // Progress goes back to 0 on every start, while the launch count of the same id grows.
        StoreData(eventId, 0);
        Increase(Document().detective_story_launches_count[eventId]);
        // The count of prolongations is not passed on, so those made in an earlier event do not
        // carry over.
        Record() = {eventId, MainPhase, now};
        _analytics->ds_start_new_event(eventId);
        Write();
    }

    void StartEndPhaseEvent(int eventId) override
    {
        const auto now = _clock.Now().ToSortable();
        Log::Info("---DS START END PHASE EVENT: {} with id {}", now, eventId);
        // The right side is built from the old record before the assignment replaces it, so the
        // count carries over. The date becomes the start of this phase.
        Record() = {eventId, EndPhase, now, Record().CountMadeProlongations};
        _analytics->ds_end_phase_started(eventId);
        Write();
    }

    void ShowExtendEventDialog(int eventId) override
    {
        // The old date is passed on, so showing the dialog does not restart the end phase. The
        // last value, `true`, is set nowhere else in this class.
        Store(Record(), {eventId, EndPhase, Record().StartDate, Record().CountMadeProlongations, true});
    }

    void ExtendEvent(int eventId) override
    {
        const auto now = _clock.Now().ToSortable();
        Log::Info("---DS EXTEND EVENT: {} with id {}", now, eventId);
        // The date restarts with the extension and the count goes up, from 0 to 1 the first time.
        // `SaturatingAdd` stays at the largest value instead of overflowing.
        Record() = {eventId, ExtendedPhase, now, SaturatingAdd(Record().CountMadeProlongations, 1)};
        _params->ResetUpdatedCurrentEvent();
        _analytics->ds_extended(eventId);
        Write();
    }

    void FinishEvent(int eventId) override
    {
        // The date is optional, and a record without one logs an empty text.
        Log::Info("---DS FINISH EVENT: {} with id {}", Record().StartDate.value_or(""), eventId);
        // Date and count survive the finish, but the flag set by `ShowExtendEventDialog` is not
        // passed on.
        Record() = {eventId, Finished, Record().StartDate, Record().CountMadeProlongations};
        _analytics->ds_event_completed(eventId);
        Write();
    }

    void ClearEvent(int eventId) override
    {
        Log::Info("---DS CLEAR EVENT: {} with id {}", Record().StartDate.value_or(""), eventId);
        // Only an existing entry is reset, so clearing an event that has no progress does not add
        // one.
        if (EventsProgress().contains(eventId))
            Document().detective_story_events_progress[eventId] = 0;
        _progress.ClearLevelProgress(Difficulty::Stories);
        // Id 0 with `None` is the record when no event is current. Only the start date is kept
        // from the old one.
        Record() = {0, None, Record().StartDate};
        _params->ClearCurrentEvent();
        // Has to stay last: no `Write` follows, so the store made by this call also saves the
        // cleared progress and record above.
        StoreShowedStartPopup(false);
    }

    void CloseEvent(std::optional<int> eventId) override
    {
        // Without an id nothing is cleared, and the document is not written.
        if (eventId)
            ClearEvent(*eventId);
    }

    bool IsShowedStartPopup() const override { return Document().isShowedStartPopupDetectiveStory; }
    void StoreShowedStartPopup(bool flag) override { Store(Document().isShowedStartPopupDetectiveStory, flag); }
    int ShowCountStartPopup() const override { return Document().showCountDetectiveStoriesStartPopup; }
    void IncreaseShowCountStartPopup() override { StoreOneMore(Document().showCountDetectiveStoriesStartPopup); }
    void SetShowCountStartPopup(int value) override { Store(Document().showCountDetectiveStoriesStartPopup, value); }
    int ShowCountAddTimePopup() const override { return Document().showCountDetectiveStoriesAddTimePopup; }
    void IncreaseShowCountAddTimePopup() override { StoreOneMore(Document().showCountDetectiveStoriesAddTimePopup); }
    void SetShowCountAddTimePopup(int value) override
    {
        Store(Document().showCountDetectiveStoriesAddTimePopup, value);
    }
    int ShowCountScreen() const override { return Document().showCountDetectiveStoriesScreen; }
    void IncreaseShowCountScreen() override { StoreOneMore(Document().showCountDetectiveStoriesScreen); }
    void SetShowCountScreen(int value) override { Store(Document().showCountDetectiveStoriesScreen, value); }

private:
    DetectiveStoriesCurrentEventData& Record() const { return Document().detectiveStoryCurrentEventData; }

    const Clock& _clock;
    IProgressSaveData& _progress;
    Lazy<contracts::IDetectiveStoriesParams> _params;
    Lazy<contracts::IAnalyticsManager> _analytics;
};

}

void BindDetectiveSaveData(Container& container)
{
    container.Bind<DetectiveSaveData>().As<IDetectiveSaveData>();
}

}
