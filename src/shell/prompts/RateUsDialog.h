/*
 * Asks the player for a rating, with two answers that both close the dialog and are reported to
 * analytics.
 */
#pragma once

#include "contracts/IAnalyticsManager.h"
#include "contracts/IRateUsSystemHandler.h"
#include "shell/prompts/Prompt.h"

namespace shell {

class RateUsDialog : public shell::Prompt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")

public:
    RateUsDialog(platform::BackKey& backKey, contracts::IAnalyticsManager& analytics,
                 contracts::IRateUsSystemHandler& rating)
        : Prompt(backKey), _analytics(analytics), _rating(rating)
    {}

    void ShowPanel(bool showInstant) override;

    Q_INVOKABLE void RateUs();
    Q_INVOKABLE void RemindMeLater();

private:
    /* The back key counts as putting the rating off, so it is reported just as RemindMeLater is. */
    void OnBackKey() override { RemindMeLater(); }

    contracts::IAnalyticsManager& _analytics;
    contracts::IRateUsSystemHandler& _rating;
};

}
