/*
 * Builds a snapshot of one event picture for the UI: art, text terms, grid, progress and reward.
 * The values are copied at the time of the call, so a caller has to call Of again to see later
 * progress.
 */
#include "modes/stories/DetectiveStoriesPicture.h"

#include "modes/stories/DetectiveStoriesParams.h"
#include "platform/Log.h"

namespace modes {

namespace {

QString IconOf(contracts::BoosterType booster)
{
    using enum contracts::BoosterType;
    switch (booster) {
    case ClearMistakes:
        return "items/hint_clear";
    case RevealCell:
        return "items/hint_reveal";
    case ReviveLevel:
        return "items/heart";
    default:
        return "items/gift";
    }
}

}

DetectiveStoriesPicture DetectiveStoriesPicture::Of(const DetectiveStoriesParams& params, int index)
{
    using enum DetectiveStoriesBorderType;
    const auto name = params.GetPictureName(index);
    const auto art = DetectiveStoriesParams::GetPicturePath(name);
    // A missing picture is only logged; the snapshot is still built, with an empty Art.
    if (art.empty())
        platform::Log::Error("There is no story picture \"{}\"", name);

    // A name such as image_3 gives events/picture_3_title and events/picture_3_description.
    const QString terms = "events/" + QString::fromStdString(name).replace("image", "picture");
    const auto border = params.GetBorderType(index);
    const auto reward = params.GetReward(index);
    // Border2x3 means 2 columns by 3 rows and Border3x4 means 3 by 4; the remaining type falls
    // through to 3 by 3.
    return {.Art = QString::fromStdString(art),
            .TitleTerm = terms + "_title",
            .DescriptionTerm = terms + "_description",
            .Columns = border == Border2x3 ? 2 : 3,
            .Rows = border == Border3x4 ? 4 : 3,
            .Parts = params.GetLevelsInPicture(index),
            .Opened = params.GetOpenedLevelsForPicture(index),
            .RewardIcon = IconOf(reward.Type),
            .RewardAmount = reward.Amount};
}

}
