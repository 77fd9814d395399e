/*
 * Reports the opening and the answer to analytics, and passes a yes to the rating handler only
 * when the dialog was given win data.
 */
#include "shell/prompts/RateUsDialog.h"

#include "contracts/Payloads.h"

namespace shell {

void RateUsDialog::ShowPanel(bool showInstant)
{
    Prompt::ShowPanel(showInstant);
    _analytics.rate_us_open();
}

void RateUsDialog::RateUs()
{
    if (const auto* won = DataAs<contracts::RateUsWinData>())
        _rating.TryShowRateUs(won->LevelId, {});
    InvokeHidePanel();
    _analytics.rate_us_yes();
}

void RateUsDialog::RemindMeLater()
{
    InvokeHidePanel();
    _analytics.rate_us_close();
}

}
