/*
 * Runs the dialog that offers to extend the current event from the case screen. ShowFinishPopup
 * opens it and takes the back key, ExtendEvent requests the extension through the videos, and both
 * the back key and a granted extension close it through HideFinishedDetectiveStoryDialog. The
 * params are read-only here, so the extension is stored through the save data.
 */
#pragma once

#include "data/saves/IDetectiveSaveData.h"
#include "framework/stage/Stage.h"
#include "framework/stage/ViewModel.h"
#include "modes/stories/DetectiveStoriesParams.h"
#include "modes/stories/EventVideos.h"
#include "platform/BackKey.h"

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
                                               std::unique_ptr<EventVideos> videos, platform::BackKey& backKey)
        : _params(params), _save(save), _backKey(backKey), _videos(std::move(videos))
    {}

    QString Extension() const { return _params.GetTextExtension(); }

    Q_INVOKABLE void ShowFinishPopup()
    {
        // Without a current event the dialog stays closed and nothing is stored.
        if (const auto id = _params.CurrentEventId()) {
            Set(_open, true);
            _save.ShowExtendEventDialog(*id);
            _whileOpen.Own(_backKey.Take(static_cast<int>(framework::Layer::Prompt), [this] {
                HideFinishedDetectiveStoryDialog();
                return true;
            }));
        }
    }

    Q_INVOKABLE void ExtendEvent()
    {
        _videos->RequestExtension([this] {
            // The dialog closes first and the extension is stored after; value() throws if there
            // is no current event by then.
            HideFinishedDetectiveStoryDialog();
            _save.ExtendEvent(_params.CurrentEventId().value());
        });
    }

    Q_INVOKABLE void HideFinishedDetectiveStoryDialog()
    {
        // Drops the video listener and the back key together, so neither is kept once the dialog
        // is closed.
        _videos->StopListening();
        _whileOpen.Clear();
        Set(_open, false);
    }

private:
    const DetectiveStoriesParams& _params;
    data::IDetectiveSaveData& _save;
    platform::BackKey& _backKey;
    bool _open = false;
    std::unique_ptr<EventVideos> _videos;
    platform::Scope _whileOpen;
};

}
