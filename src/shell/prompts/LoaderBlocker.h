#pragma once

#include "framework/stage/Stage.h"
#include "platform/Scope.h"

namespace shell {

/// A spinner that blocks input between two signals, for half a minute at most.
class LoaderBlocker {
public:
    struct ShowLoaderRequest {};
    struct HideLoaderRequest {};

    LoaderBlocker(framework::Stage& stage, const platform::Signal<ShowLoaderRequest>& show,
                  const platform::Signal<HideLoaderRequest>& hide);

    void ShowRequest();
    void HideRequest();

private:
    framework::Stage& _stage;
    framework::View _view;
    platform::Scope _timeLimit;
    platform::Scope _scope;
};

}
