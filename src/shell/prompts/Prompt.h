#pragma once

#include "framework/panels/UIPanel.h"
#include "platform/BackKey.h"

namespace shell {

/// A dialog over everything the player was doing. The back key stops at it.
class Prompt : public framework::UIPanel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit Prompt(platform::BackKey& backKey) : _backKey(backKey) {}

    void ShowPanel(bool showInstant) override
    {
        UIPanel::ShowPanel(showInstant);
        WhileLoaded().Own(_backKey.Take(static_cast<int>(framework::Layer::Prompt), [this] {
            if (IsInteractable())
                OnBackKey();
            return true;
        }));
    }

protected:
    virtual void OnBackKey() { InvokeHidePanel(); }

private:
    platform::BackKey& _backKey;
};

}
