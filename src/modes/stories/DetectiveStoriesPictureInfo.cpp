/*
 * Works out the offer and the unlock hint for the selected picture from the event's state. Neither
 * follows that state by itself, so UpdateState has to run again after a change.
 */
#include "modes/stories/DetectiveStoriesPictureInfo.h"

#include "data/saves/IProgressSaveData.h"
#include "modes/stories/DetectiveStoriesParams.h"

namespace modes {

using enum contracts::DetectiveStoriesPictureStatus;

void DetectiveStoriesPictureInfo::UpdateState(int currentIndex)
{
    Set(_offer, OfferFor(currentIndex));
    Set(_hintTerm, HintFor(currentIndex));
}

DetectiveStoriesPictureInfo::Offer DetectiveStoriesPictureInfo::OfferFor(int picture) const
{
    const auto status = _params.GetPictureStatus(picture);
    if (status == Closed)
        return Offer::Nothing;
    // The order of the checks decides: a completed picture in the end phase gives
    // ExtendOrNextEvent, not NextPart, unless all pictures are complete.
    if (_params.AreAllPicturesCompleted())
        return Offer::NextEvent;
    if (_params.IsEndPhaseCurrentEvent())
        return Offer::ExtendOrNextEvent;
    if (status == Completed)
        return Offer::NextPart;
    return _progress.HasProgressData(contracts::GameMode::DetectiveStory) ? Offer::Continue : Offer::Play;
}

QString DetectiveStoriesPictureInfo::HintFor(int picture) const
{
    if (_params.GetPictureStatus(picture) != Closed || picture > 2)
        return {};
    // Closed picture 2 asks only for the second part once picture 0 is complete, otherwise for
    // both; pictures past 2 get no hint.
    if (picture < 2)
        return "events/unlock_first_part";
    return _params.GetPictureStatus(0) == Completed ? "events/unlock_second_part"
                                                    : "events/unlock_first_and_second_part";
}

}
