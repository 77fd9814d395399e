#pragma once

#include "modes/stories/DetectiveStoriesPicture.h"
#include "modes/widgets/ResultScreen.h"

namespace contracts {
class IAdManager;
class IAnalyticsManager;
class IGameState;
class IMainMediator;
}

namespace data {
class CommonGameConfig;
class ICommonSaveData;
class ILevelMapWrapper;
}

namespace modes {

/// Opens the part of the picture that a story level has won. The win, and any reward, have been stored by now.
class DetectiveStoriesWinScreen : public modes::ResultScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(modes::DetectiveStoriesPicture picture MEMBER _picture CONSTANT)
    Q_PROPERTY(int pictureNumber MEMBER _pictureNumber CONSTANT)

public:
    DetectiveStoriesWinScreen(framework::AudioManager& audio, const DetectiveStoriesParams& params,
                              data::ICommonSaveData& common, const data::ILevelMapWrapper& levelMap,
                              const data::CommonGameConfig& config, const contracts::IGameState& level,
                              contracts::IAdManager& ads, contracts::IAnalyticsManager& analytics,
                              contracts::IMainMediator& mediator);

    void Initialize(const framework::UIPanelData& data) override;
    void ShowPanel(bool showInstant) override;

    Q_INVOKABLE void Continue();
    /// Goes by the map rather than the selection, and starts over after the last story level.
    Q_INVOKABLE void NextLevel();
    Q_INVOKABLE void GotoSceneDetectiveStories();
    Q_INVOKABLE void GetReward() { GotoSceneDetectiveStories(); }

private:
    void GotoGame();

    const DetectiveStoriesParams& _params;
    data::ICommonSaveData& _common;
    const data::ILevelMapWrapper& _levelMap;
    const data::CommonGameConfig& _config;
    const contracts::IGameState& _level;
    contracts::IAdManager& _ads;
    contracts::IAnalyticsManager& _analytics;
    contracts::IMainMediator& _mediator;
    DetectiveStoriesPicture _picture;
    int _pictureNumber = 0;
};

}
