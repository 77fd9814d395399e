/*
 * Adds an event's clock and picture to the paged dialog and gives QML its ways out. Close hands
 * the payload's callback on, while Hide and GotoSceneDetectiveStories withhold it. The id and the
 * picture are read in Initialize and mean nothing before it.
 */
#pragma once

#include "modes/stories/DetectiveStoriesPicture.h"
#include "modes/stories/EventClock.h"
#include "modes/widgets/PagedDialog.h"

namespace platform {
class BackKey;
}

namespace contracts {
class IAnalyticsManager;
class IMainMediator;
}

namespace data {
class IDetectiveSaveData;
}

namespace modes {

/// Announces a new event in the main menu, and explains the rules again on the event screen.
class EventInfoPopup : public modes::PagedDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(modes::EventClock* clock READ Clock CONSTANT)
    Q_PROPERTY(modes::DetectiveStoriesPicture picture MEMBER _picture CONSTANT)

public:
    // Static, so a listener needs no popup to subscribe to, and the event does not tell which
    // popup was hidden.
    static inline platform::Event<> OnHide;

    EventInfoPopup(const DetectiveStoriesParams& params, data::IDetectiveSaveData& save,
                   contracts::IAnalyticsManager& analytics, contracts::IMainMediator& mediator,
                   platform::BackKey& backKey);

    void Initialize(const framework::UIPanelData& data) override;
    void ShowPanel(bool showInstant) override;
    void DeInitialize() override;

    Q_INVOKABLE void GotoSceneDetectiveStories();
    Q_INVOKABLE void Close();
    /// Without the payload's callback.
    Q_INVOKABLE void Hide() { HideWith({}); }

    EventClock* Clock() { return &_clock; }

private:
    void OnPageChanged();
    void HideWith(platform::Action onClosed);

    const DetectiveStoriesParams& _params;
    data::IDetectiveSaveData& _save;
    contracts::IAnalyticsManager& _analytics;
    contracts::IMainMediator& _mediator;
    platform::BackKey& _backKey;
    // Built from _params, which must stay declared above it because members are initialised in
    // order of declaration.
    EventClock _clock{_params};
    // Stays 0 until Initialize finds a current event.
    int _eventId = 0;
    DetectiveStoriesPicture _picture;
};

}
