#pragma once

#include "framework/panels/UIPanel.h"

namespace framework {

struct TransactData {
    bool IsOpen = false;  ///< True uncovers the screen, false covers it.
    bool IsInstant = false;

    std::string ToString() const { return std::string("[TransactData IsOpen=") + (IsOpen ? "True]" : "False]"); }
};

/// A cover for a change of screens. It appears open, and moves at each update.
class TransactPanel : public framework::UIPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")
    Q_PROPERTY(double cover MEMBER _cover NOTIFY changed)

public:
    void UpdatePanel(const UIPanelData& data) override;

    /// Whether the last animation to end left the screen covered.
    bool IsShow() const { return _isShow; }
    bool IsOpen() const { return DataOrDefault<TransactData>().IsOpen; }

    platform::Event<TransactPanel&> EventOpenAnimationFinished;
    platform::Event<TransactPanel&> EventCloseAnimationFinished;

private:
    platform::Routine Move(TransactData request);

    double _cover = 0;
    bool _isShow = false;
};

/// Moves the cover, or shows it when it is not there. `onComplete` follows after `delayComplete` seconds, whatever the
/// cover does, for as long as `scope` lasts.
void SetTransactPanelOpen(UIManager& uiManager, platform::Scope& scope, bool isHideShadow, bool isInstant,
                          platform::Action onComplete = {}, double delayComplete = 0);

}
