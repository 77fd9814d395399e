#pragma once

#include "modes/widgets/ResultScreen.h"

namespace platform {
class Localization;
}

namespace framework {
class ScreenNavigationService;
}

namespace contracts {
class IAdManager;
class IDetectiveStoriesProgress;
}

namespace data {
class ICommonSaveData;
class IHintSaveData;
}

namespace modes {

class DailyChallengesParams;
class ICalendarUtils;

/// Ticks off the day whose level has been won.
class DailyChallengesWinScreen : public modes::ResultScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(QString levelText READ LevelText CONSTANT)
    Q_PROPERTY(bool raised MEMBER _raised NOTIFY changed)

public:
    DailyChallengesWinScreen(framework::AudioManager& audio, const DailyChallengesParams& params,
                             const ICalendarUtils& calendar, const platform::Localization& localization,
                             const data::ICommonSaveData& common, data::IHintSaveData& hints,
                             const contracts::IDetectiveStoriesProgress& stories, contracts::IAdManager& ads,
                             framework::ScreenNavigationService& navigation);

    void ShowPanel(bool showInstant) override;

    /// The level's date; empty while the mode is switched off.
    QString LevelText() const;
    /// Slides the notepad, the words and the button's sheet up the screen.
    void AnimateText() { Set(_raised, true); }
    /// Grants what a picture of the current story event is worth.
    void AddReward(int pictureIndex);
    Q_INVOKABLE void GotoSceneDailyChallenges();

private:
    const DailyChallengesParams& _params;
    const ICalendarUtils& _calendar;
    const platform::Localization& _localization;
    const data::ICommonSaveData& _common;
    data::IHintSaveData& _hints;
    const contracts::IDetectiveStoriesProgress& _stories;
    contracts::IAdManager& _ads;
    framework::ScreenNavigationService& _navigation;
    bool _raised = false;
};

}
