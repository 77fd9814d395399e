#pragma once

#include "contracts/Payloads.h"
#include "shell/prompts/Prompt.h"

namespace shell {

/// Says why a rewarded video cannot be shown. Its payload's action runs as soon as it starts to hide.
class AdvertNotice : public shell::Prompt {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the panel manager")

public:
    using Prompt::Prompt;

    void ShowPanel(bool showInstant) override;
    void HidePanel(bool hideInstant) override;

    Q_INVOKABLE void Close() { InvokeHidePanel(); }

private:
    platform::Action _onClose;
};

class ConnectionLostDialog : public shell::AdvertNotice {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using AdvertNotice::AdvertNotice;
};

class NoAdsAvailableDialog : public shell::AdvertNotice {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using AdvertNotice::AdvertNotice;
};

}
