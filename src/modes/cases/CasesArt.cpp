/*
 * Composes the names of pictures and text terms for chapters, clues and speakers from their ids.
 * Only a speaker's figure is checked against the assets, falling back from the exact pose to
 * plainer art.
 */
#include "modes/cases/CasesArt.h"

#include "modes/cases/CasesParams.h"
#include "platform/Assets.h"

namespace modes {

CluePicture GetClueSprite(const CasesParams& params, int chapterId, int index)
{
    const int seasonId = params.CurrentSeasonId();
    // Names count from 1 and indexes from 0: season 1, chapter 2, index 0 gives Clue_1_2_1.
    const auto name = "cases/clues/" + QString("Clue_%1_%2_%3").arg(seasonId).arg(chapterId).arg(index + 1);
    return {name, name, params.IsCluePhoto(seasonId, chapterId, index)};
}

CluePicture GetCurrentClueSprite(const CasesParams& params)
{
    const int chapterId = params.CurrentChapterId();
    return GetClueSprite(params, chapterId,
                         params.GetLevelIndexInChapter(params.CurrentSeasonId(), chapterId, params.CurrentLevelId()));
}

QString ChapterTitleTerm(const CasesParams& params, int chapterId)
{
    return QString("cases/chapters/%1_%2").arg(params.CurrentSeasonId()).arg(chapterId);
}

QString PlaceArt(int chapterId)
{
    return QString("cases/places/chapter_%1").arg(chapterId);
}

QString FigureArt(const CasesPhraseData& phrase)
{
    // An id may start with the name of the story that the speaker comes from.
    const auto figure = "cases/figures/" + phrase.actor.substr(phrase.actor.rfind('/') + 1);
    // Actor x/ann in state sad tries ann_sad, ann_idle, then ann. An id without a slash stays
    // whole, since npos + 1 wraps to 0.
    for (const auto& art : {figure + "_" + phrase.state, figure + "_idle", figure}) {
        if (platform::assets::Exists("art/" + art + ".svg"))
            return QString::fromStdString(art);
    }
    return {};
}

}
