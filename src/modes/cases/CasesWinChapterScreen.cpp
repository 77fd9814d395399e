/*
 * Fills in the current chapter's title and picture, then reveals the celebration, plays its sound
 * and reports the completed chapter.
 */
#include "modes/cases/CasesWinChapterScreen.h"

#include "contracts/IAnalyticsManager.h"
#include "framework/sound/AudioManager.h"
#include "modes/cases/CasesParams.h"

namespace modes {

void CasesWinChapterScreen::Show()
{
    _chapterId = _params.CurrentChapterId();
    _titleTerm = ChapterTitleTerm(_params, _chapterId);
    _picture = GetCurrentClueSprite(_params);
    // Set after the chapter's data, so that the view does not open on that of an earlier chapter.
    Set(_shown, true);
    _audio.PlayOnce("win");
    _analytics.cases_chapter_completed();
}

}
