#pragma once

#include "data/saves/IDetectiveSaveData.h"
#include "framework/stage/ViewModel.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "modes/stories/EventVideos.h"

namespace modes {

/// The time-over dialog for the case screen, which has no event card: it offers only the extension, and stores it.
class DetectiveStoriesSelectionMenuOnCasesScreen : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the case screen")
    Q_PROPERTY(bool open MEMBER _open NOTIFY changed)
    Q_PROPERTY(QString extension READ Extension NOTIFY changed)

public:
    DetectiveStoriesSelectionMenuOnCasesScreen(const DetectiveStoriesParams& params, data::IDetectiveSaveData& save,
                                               std::unique_ptr<EventVideos> videos)
        : _params(params), _save(save), _videos(std::move(videos))
    {}

    QString Extension() const { return _params.GetTextExtension(); }

    Q_INVOKABLE void ShowFinishPopup()
    {
        if (const auto id = _params.CurrentEventId()) {
            Set(_open, true);
            _save.ShowExtendEventDialog(*id);
        }
    }

    Q_INVOKABLE void ExtendEvent()
    {
        _videos->RequestExtension([this] {
            HideFinishedDetectiveStoryDialog();
            _save.ExtendEvent(_params.CurrentEventId().value());
        });
    }

    Q_INVOKABLE void HideFinishedDetectiveStoryDialog()
    {
        _videos->StopListening();
        Set(_open, false);
    }

private:
    const DetectiveStoriesParams& _params;
    data::IDetectiveSaveData& _save;
    bool _open = false;
    std::unique_ptr<EventVideos> _videos;
};

}
