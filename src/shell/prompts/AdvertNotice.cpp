/*
 * Takes the closing action from whichever of the two payload types was given, and runs it once the
 * base HidePanel has returned.
 */
#include "shell/prompts/AdvertNotice.h"

namespace shell {

void AdvertNotice::ShowPanel(bool showInstant)
{
    Prompt::ShowPanel(showInstant);
    if (const auto* offline = DataAs<contracts::ConnectionLostPopupData>())
        _onClose = offline->on_close;
    if (const auto* unavailable = DataAs<contracts::NoAdsAvailablePopupData>())
        _onClose = unavailable->on_close;
}

void AdvertNotice::HidePanel(bool hideInstant)
{
    Prompt::HidePanel(hideInstant);
    if (_onClose)
        _onClose();
}

}
