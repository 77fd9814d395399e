#pragma once

#include "framework/panels/UIPanel.h"
#include "platform/BackKey.h"

namespace modes {

/// Gives the back key to a panel. While the panel takes no input the key does nothing, rather than reach what is below.
inline platform::Connection TakeBackKey(platform::BackKey& key, const framework::UIPanel& panel, framework::Layer layer,
                                        platform::Action goBack)
{
    return key.Take(static_cast<int>(layer), [&panel, goBack = std::move(goBack)] {
        if (panel.IsInteractable())
            goBack();
        return true;
    });
}

}
