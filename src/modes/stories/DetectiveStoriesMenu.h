#pragma once

#include "modes/stories/DetectiveStoriesPicture.h"
#include "modes/stories/DetectiveStoriesPictureInfo.h"
#include "modes/stories/EventClock.h"
#include "modes/stories/EventVideos.h"
#include "modes/widgets/HorizontalCarouselController.h"
#include "platform/ClassWide.h"

namespace contracts {
class IMainMediator;
}

namespace data {
class ICommonSaveData;
class IDetectiveSaveData;
}

namespace modes {

/// The page of the running event: its pictures, the selected one's story, and the ways on from there.
class DetectiveStoriesMenu : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the event screen")
    Q_PROPERTY(modes::HorizontalCarouselController* carousel READ Carousel CONSTANT)
    Q_PROPERTY(modes::DetectiveStoriesPictureInfo* pictureInfo READ PictureInfo CONSTANT)
    Q_PROPERTY(modes::EventClock* clock READ Clock CONSTANT)
    Q_PROPERTY(QVariantList pictures MEMBER _pictures NOTIFY picturesChanged)
    Q_PROPERTY(modes::DetectiveStoriesPicture selected MEMBER _selected NOTIFY changed)
    Q_PROPERTY(bool timeOver MEMBER _isTimeOver NOTIFY changed)
    Q_PROPERTY(Overlay overlay MEMBER _overlay NOTIFY changed)
    /// The picture whose reward the overlay counts up.
    Q_PROPERTY(modes::DetectiveStoriesPicture rewarded MEMBER _rewarded NOTIFY changed)

public:
    enum class Overlay { None, EventComplete, Reward };
    Q_ENUM(Overlay)

    /// A picture that has just been completed, whose reward the next showing presents; -1 for none.
    static inline platform::ClassWide<int> IndexRewardForShowing{-1};

    DetectiveStoriesMenu(DetectiveStoriesParams& params, data::IDetectiveSaveData& save, data::ICommonSaveData& common,
                         const data::IProgressSaveData& progress, contracts::IAdManager& ads,
                         contracts::IMainMediator& mediator, contracts::IAnalyticsManager& analytics);

    void Build();
    void UpdatePicture(int index);
    /// For developers: opens the next part without play. A picture's last level is left to be won.
    void SkipLevel();
    /// Closes what is on top: the event-complete dialog, or else the screen.
    void OnBackKey();

    Q_INVOKABLE void OnSwipeNextPicture();
    Q_INVOKABLE void OnPlayLevel();
    Q_INVOKABLE void OnExtendEvent();
    Q_INVOKABLE void OnStartNextEventCurrentCompleted();
    Q_INVOKABLE void OnStartNextEventCurrentTimeOver();
    Q_INVOKABLE void ShowEventInfoDialog();
    Q_INVOKABLE void HideWinEventDialog();
    Q_INVOKABLE void OnHidedRewardView() { ShowOverlay(Overlay::None); }
    Q_INVOKABLE void Back();
    Q_INVOKABLE void GotoShop();

    HorizontalCarouselController* Carousel() { return &_carousel; }
    DetectiveStoriesPictureInfo* PictureInfo() { return &_pictureInfo; }
    EventClock* Clock() { return &_clock; }

Q_SIGNALS:
    void picturesChanged();

private:
    void UpdateStory();
    void UpdateEventTime();
    void ShowPendingReward();
    void ShowRewardView();
    void ShowOverlay(Overlay overlay);
    void OnEventExtended();
    void StartNextEvent(const std::string& placement);
    void OnNextEventStarted();
    void GotoSceneMainMenu();

    DetectiveStoriesParams& _params;
    data::IDetectiveSaveData& _save;
    data::ICommonSaveData& _common;
    const data::IProgressSaveData& _progress;
    contracts::IAdManager& _ads;
    contracts::IMainMediator& _mediator;
    contracts::IAnalyticsManager& _analytics;

    HorizontalCarouselController _carousel;
    DetectiveStoriesPictureInfo _pictureInfo{_params, _progress};
    EventClock _clock{_params};
    QVariantList _pictures;
    DetectiveStoriesPicture _selected;
    DetectiveStoriesPicture _rewarded;
    bool _isTimeOver = false;
    Overlay _overlay = Overlay::None;
    EventVideos _videos{_ads, _analytics, _params};
    platform::Scope _scope;
};

}
