#pragma once

#include "data/saves/SaveDataModel.h"

namespace data {

/// The records of the timed story events. Every change but `SetCurrentEventData` writes the document.
class IDetectiveSaveData {
public:
    virtual ~IDetectiveSaveData() = default;

    virtual DetectiveStoriesCurrentEventData CurrentEventData() const = 0;
    virtual void SetCurrentEventData(DetectiveStoriesCurrentEventData record) = 0;
    /// Event id to the index of its next level.
    virtual const OrderedMap<int, int>& EventsProgress() const = 0;
    virtual const OrderedMap<int, int>& LaunchesCount() const = 0;
    virtual void StoreData(int id, int nextLevel) = 0;

    // The steps of an event's life. None checks the stored status.
    virtual void StartEvent(int eventId) = 0;
    virtual void StartEndPhaseEvent(int eventId) = 0;
    virtual void ShowExtendEventDialog(int eventId) = 0;
    virtual void ExtendEvent(int eventId) = 0;
    virtual void FinishEvent(int eventId) = 0;
    virtual void ClearEvent(int eventId) = 0;
    /// Clears the event, if there is one.
    virtual void CloseEvent(std::optional<int> eventId) = 0;

    virtual bool IsShowedStartPopup() const = 0;
    virtual void StoreShowedStartPopup(bool flag) = 0;
    virtual int ShowCountStartPopup() const = 0;
    virtual void IncreaseShowCountStartPopup() = 0;
    virtual void SetShowCountStartPopup(int value) = 0;
    virtual int ShowCountAddTimePopup() const = 0;
    virtual void IncreaseShowCountAddTimePopup() = 0;
    virtual void SetShowCountAddTimePopup(int value) = 0;
    virtual int ShowCountScreen() const = 0;
    virtual void IncreaseShowCountScreen() = 0;
    virtual void SetShowCountScreen(int value) = 0;
};

}
