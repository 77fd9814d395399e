/*
 * A loading step that fills the block puzzle's parameters from either the packaged chapter file or
 * the game configuration, and completes within the same call.
 */
#pragma once

#include "blockpuzzle/chapters/BlockPuzzleParams.h"
#include "data/config/CommonGameConfig.h"
#include "framework/commands/AbstractWaiter.h"
#include "platform/Assets.h"

namespace blockpuzzle {

class BlockPuzzleLoader final : public framework::AbstractWaiter {
public:
    BlockPuzzleLoader(BlockPuzzleParams& params, const data::CommonGameConfig& config)
        : _params(params), _config(config)
    {}

    int Order() const override { return 14; }

private:
    void Execute() override
    {
        // The parameters must be loaded before `Complete` reports the step as done.
        _params.Load(_params.Local ? PackagedCatalogue() : _config.BlockPuzzleModeAndroid());
        Complete(true);
    }

    /// The chapter edition's remote values double as the offline copy.
    std::string PackagedCatalogue() const
    {
        // The entry is looked up under the configuration value's own key, then turned back into
        // text, the form `Load` receives.
        const auto edition = platform::json::Parse(platform::assets::ReadText("config/chapters.json"));
        return edition.at(_config.BlockPuzzleModeAndroid.Key()).dump();
    }

    BlockPuzzleParams& _params;
    const data::CommonGameConfig& _config;
};

}
