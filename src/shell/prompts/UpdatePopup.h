/*
 * Declares the update prompt, whose behaviour hangs on one stored request: it tells whether the
 * prompt can be closed and what runs on closing.
 */
#pragma once

#include "contracts/IAnalyticsManager.h"
#include "contracts/Payloads.h"
#include "shell/prompts/Prompt.h"

namespace data {
class ICommonSaveData;
}

namespace shell {

class ExternalLinks;

/// Asks the player to update. A forced update cannot be closed.
class UpdatePopup : public shell::Prompt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(bool closable READ IsClosable CONSTANT)

public:
    UpdatePopup(platform::BackKey& backKey, contracts::IAnalyticsManager& analytics, data::ICommonSaveData& common,
                ExternalLinks& links)
        : Prompt(backKey), _analytics(analytics), _common(common), _links(links)
    {}

    void Initialize(const framework::UIPanelData& data) override;
    void ShowPanel(bool showInstant) override;

    // ShowSoft alone can be closed; any other reason counts as forced.
    bool IsClosable() const { return _request.show_reason == contracts::ShowUpdatePopupReason::ShowSoft; }

    Q_INVOKABLE void Hide();
    Q_INVOKABLE void GotoStore();

private:
    void OnBackKey() override;

    contracts::IAnalyticsManager& _analytics;
    data::ICommonSaveData& _common;
    ExternalLinks& _links;
    // Has to be filled by Initialize before the view reads closable: that property is declared
    // constant, so a binding would not notice a later change.
    contracts::UpdatePopupData _request;
};

}
