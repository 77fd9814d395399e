/*
 * Holds the offer, the hint and the next-event switch that QML shows for the selected picture.
 * UpdateState computes the first two together from the params and the saved progress. The switch
 * is set separately by the enable and disable calls, and a new selection leaves it as it is.
 */
#pragma once

#include "framework/stage/ViewModel.h"

namespace data {
class IProgressSaveData;
}

namespace modes {

class DetectiveStoriesParams;

/// What the event screen offers under the selected picture.
class DetectiveStoriesPictureInfo : public framework::ViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the event screen")
    Q_PROPERTY(Offer offer MEMBER _offer NOTIFY changed)
    /// Says how a closed picture is opened.
    Q_PROPERTY(QString hintTerm MEMBER _hintTerm NOTIFY changed)
    Q_PROPERTY(bool canStartNextEvent MEMBER _canStartNextEvent NOTIFY changed)

public:
    enum class Offer { Nothing, Play, Continue, NextPart, ExtendOrNextEvent, NextEvent };
    Q_ENUM(Offer)

    DetectiveStoriesPictureInfo(const DetectiveStoriesParams& params, const data::IProgressSaveData& progress)
        : _params(params), _progress(progress)
    {}

    void UpdateState(int currentIndex);
    void DisableButtonsStartNextEvent() { Set(_canStartNextEvent, false); }
    void EnableButtonsStartNextEvent() { Set(_canStartNextEvent, true); }

private:
    Offer OfferFor(int picture) const;
    QString HintFor(int picture) const;

    // Both sources are held by reference, so they must outlive this object.
    const DetectiveStoriesParams& _params;
    const data::IProgressSaveData& _progress;
    Offer _offer = Offer::Nothing;
    QString _hintTerm;
    bool _canStartNextEvent = true;
};

}
