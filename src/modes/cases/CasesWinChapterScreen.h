/*
 * Holds what the chapter celebration displays and whether it is up. Show reads the chapter afresh
 * from the params and Hide only lowers the flag, so the two can alternate on one object. The
 * properties share one change signal, so a notification does not tell which of them moved.
 */
#pragma once

#include "framework/stage/ViewModel.h"
#include "modes/cases/CasesArt.h"

namespace contracts {
class IAnalyticsManager;
}

namespace framework {
class AudioManager;
}

namespace modes {

/// Celebrates the current chapter, over the clue board.
class CasesWinChapterScreen : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the case screen")
    Q_PROPERTY(bool shown READ IsShown NOTIFY changed)
    Q_PROPERTY(int chapterId MEMBER _chapterId NOTIFY changed)
    Q_PROPERTY(QString titleTerm MEMBER _titleTerm NOTIFY changed)
    Q_PROPERTY(modes::CluePicture picture MEMBER _picture NOTIFY changed)

public:
    CasesWinChapterScreen(const CasesParams& params, contracts::IAnalyticsManager& analytics,
                          framework::AudioManager& audio)
        : _params(params), _analytics(analytics), _audio(audio)
    {}

    void Show();
    void Hide() { Set(_shown, false); }
    bool IsShown() const { return _shown; }

private:
    // Held by reference, so the params have to outlive this object.
    const CasesParams& _params;
    contracts::IAnalyticsManager& _analytics;
    framework::AudioManager& _audio;
    bool _shown = false;
    // Stays 0 until the first Show.
    int _chapterId = 0;
    QString _titleTerm;
    CluePicture _picture;
};

}
