#pragma once

#include "modes/stories/DetectiveStoriesEvent.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"

#include <QString>

namespace platform {
class Clock;
class Localization;
}

namespace data {
class ICommonSaveData;
class IDetectiveSaveData;
}

namespace modes {

enum class DetectiveStoriesBorderType { Border2x3, Border3x3, Border3x4 };

/// Holds the configured story events, chooses the current one and moves it through its phases.
/// Without a current event every phase question answers no.
class DetectiveStoriesParams final : public contracts::IDetectiveStoriesParams,
                                     public contracts::IDetectiveStoriesProgress {
public:
    DetectiveStoriesParams(const platform::Clock& clock, const platform::Localization& localization,
                           data::ICommonSaveData& common, data::IDetectiveSaveData& save);

    // Loading and gating
    void Init(bool enabled) { _enabled = enabled; }
    /// Throws, and changes nothing, when the text cannot be used.
    void Load(std::string_view jsonData);
    void DoLoaded() { _loaded = true; }
    bool Loaded() const { return _loaded; }
    bool IsEnabled() const { return IsEnabledToShow() && IsAvailableByLevels(); }
    bool IsEnabledToShow() const { return _enabled && IsAvailableByLanguage(); }
    bool IsAvailableByLevels() const;
    bool IsAvailableByLanguage() const;
    /// How many levels open the mode.
    int GetAvailableLevel() const;

    // The choice of event. Null stands for none.
    const DetectiveStoriesEvent* CurrentEvent() const { return _current; }
    std::optional<int> CurrentEventId() const override;
    const DetectiveStoriesEvent* GetCurrentEvent(bool ignoreInterval) const;
    const DetectiveStoriesEvent* GetEventWithMinPriority() const;
    /// Lower goes first; a negative one is never chosen.
    int GetEventPriority(const DetectiveStoriesEvent& event, int daysFromFirstSession) const;
    const DetectiveStoriesEvent* GetEventById(int id) const;
    std::string GetEventIdText(int id) const override;

    // Transitions
    /// Starts the current event, or takes the one step that time or progress has made due.
    void SetCurrentEventState();
    /// Does not wait out the interval.
    void StartNextEvent();
    void ClearCurrentEvent() override { _current = nullptr; }
    void OnEventExtended() { EventExtended.Raise(); }
    void OnNextEventStarted() { NextEventStarted.Raise(); }
    bool IsUpdatedCurrentEvent() const { return _isUpdatedCurrentEvent; }
    void StoreUpdatedCurrentEvent() { _isUpdatedCurrentEvent = true; }
    void ResetUpdatedCurrentEvent() override { _isUpdatedCurrentEvent = false; }

    // Phases. At the very tick of its deadline a phase is neither running nor over.
    bool IsMainPhaseCurrentEvent() const { return IsRunning(Status::MainPhase); }
    bool IsEndPhaseCurrentEvent() const { return IsRunning(Status::EndPhase); }
    bool IsExtendedPhaseCurrentEvent() const { return IsRunning(Status::ExtendedPhase); }
    bool IsFinalPhaseCurrentEvent() const { return IsRunning(Status::Finished); }
    bool IsFinishedMainPhaseCurrentEvent() const { return IsOver(Status::MainPhase); }
    bool IsFinishedEndPhaseCurrentEvent() const { return IsOver(Status::EndPhase); }
    bool IsFinishedExtendedPhaseCurrentEvent() const { return IsOver(Status::ExtendedPhase); }
    bool IsFinishedFinalPhaseCurrentEvent() const { return IsOver(Status::Finished); }
    bool IsProlongatedCurrentEvent() const;
    bool IsCanExtendCurrentEvent() const;
    /// Every picture is complete, and the stored status does not say so yet.
    bool IsWrongFinishedStatusCurrentEvent() const;
    bool IsCompletedCurrentEvent() const;
    platform::DateTime CurrentEventFinishDate() const;
    bool IsRestTimeLessThanHour() const;
    QString GetTextRestTime() const;
    /// How long one extension lasts.
    QString GetTextExtension() const;

    // Pictures and levels
    int GetPictureCount() const { return _current ? _current->PictureCount() : 0; }
    bool AreAllPicturesCompleted() const { return _current && GetNextLevelNumber() >= _current->LevelCount(); }
    int GetCompletedLevels() const override;
    int GetCountLevelsInPrevEvents() const override;
    int GetNextLevelNumber() const override;
    int GetNextLevelInMap() const override { return GetCountLevelsInPrevEvents() + GetNextLevelNumber(); }
    int GetCurrentPictureIndex() const override;
    int GetPictureIndexBySelectedLevelIndex() const override;
    contracts::DetectiveStoriesPictureStatus GetPictureStatus(int picture) const override;
    int GetOpenedLevelsForPicture(int picture) const override;
    int GetLevelsInPicture(int picture) const override { return Item(&DetectiveStoriesEvent::parts, picture); }
    int GetPartNumber(int picture) const { return Item(&DetectiveStoriesEvent::parts_number, picture); }
    std::string GetPictureName(int picture) const { return Item(&DetectiveStoriesEvent::images, picture); }
    contracts::DetectiveStoriesReward GetReward(int picture) const override
    {
        return Item(&DetectiveStoriesEvent::rewards, picture);
    }
    DetectiveStoriesBorderType GetBorderType(int picture) const;
    /// The art name of the packaged picture that is called so; empty when there is none.
    static std::string GetPicturePath(std::string_view pictureName);

    /// Reads the packaged configuration in place of the remote one.
    bool Local = false;
    std::vector<std::string> Languages;
    platform::Event<> EventExtended;
    platform::Event<> NextEventStarted;

private:
    using Status = contracts::DetectiveStoriesEventStatus;

    bool IsRunning(Status phase) const;
    bool IsOver(Status phase) const;
    /// The end of the stored phase.
    platform::DateTime Deadline() const;
    void ClearAndMoveOn();
    QString Amount(int number, const std::string& unit) const;
    void RequirePicture(int picture) const;

    template <class T>
    T Item(std::vector<T> DetectiveStoriesEvent::*list, int picture) const
    {
        RequirePicture(picture);
        return (_current->*list)[static_cast<std::size_t>(picture)];
    }

    const platform::Clock& _clock;
    const platform::Localization& _localization;
    data::ICommonSaveData& _common;
    data::IDetectiveSaveData& _save;

    bool _enabled = false;
    bool _loaded = false;
    int _interval = 0;  ///< Days between two events.
    std::vector<DetectiveStoriesEvent> _events;
    platform::OrderedMap<contracts::Difficulty, int> _levelsToUnlock;
    const DetectiveStoriesEvent* _current = nullptr;
    bool _isUpdatedCurrentEvent = false;  ///< The phases have had their step in this session.
};

}
