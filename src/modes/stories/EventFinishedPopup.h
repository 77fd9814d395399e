/*
 * Connects a QML popup to the two video requests of a story event. ExtendEvent and StartNextEvent
 * wait for a reward and Close does not, yet they share one way out, the private Hide.
 */
#pragma once

#include "framework/panels/UIPanel.h"
#include "modes/stories/EventVideos.h"

namespace platform {
class BackKey;
}

namespace data {
class IDetectiveSaveData;
}

namespace modes {

/// Offers more time, or the next event, for a video. It only asks: the main menu's card stores what is won.
class EventFinishedPopup : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(QString extension READ Extension CONSTANT)
    Q_PROPERTY(bool canStartNextEvent MEMBER _canStartNextEvent NOTIFY changed)

public:
    EventFinishedPopup(DetectiveStoriesParams& params, data::IDetectiveSaveData& save, contracts::IAdManager& ads,
                       contracts::IAnalyticsManager& analytics, platform::BackKey& backKey);

    void ShowPanel(bool showInstant) override;

    QString Extension() const;

    Q_INVOKABLE void ExtendEvent();
    Q_INVOKABLE void StartNextEvent();
    Q_INVOKABLE void Close();

private:
    void Hide();

    DetectiveStoriesParams& _params;
    data::IDetectiveSaveData& _save;
    contracts::IAnalyticsManager& _analytics;
    platform::BackKey& _backKey;
    int _eventId;
    // Goes false when the next event is asked for, and true again when that request ends without a
    // reward.
    bool _canStartNextEvent = true;
    // Declared last, so it is destroyed before the fields that its callbacks touch.
    EventVideos _videos;
};

}
