#pragma once

#include "framework/commands/AbstractWaiter.h"

namespace data {
class CommonGameConfig;
}

namespace modes {

class DetectiveStoriesParams;

/// The start-up step that switches the story events on and reads their configuration.
class DetectiveStoriesLoader final : public framework::AbstractWaiter {
public:
    DetectiveStoriesLoader(const data::CommonGameConfig& config, DetectiveStoriesParams& params);

    int Order() const override { return 11; }

private:
    void Execute() override;
    void LoadIfEnabled();

    const data::CommonGameConfig& _config;
    DetectiveStoriesParams& _params;
};

}
