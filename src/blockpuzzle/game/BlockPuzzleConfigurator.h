#pragma once

#include "blockpuzzle/game/BlockPuzzleConfig.h"
#include "blockpuzzle/game/ShapePatternProvider.h"

namespace data {
class CommonGameConfig;
}

namespace blockpuzzle {

/// Lays the remote tunables and the remote pack of pieces over the packaged ones.
class BlockPuzzleConfigurator {
public:
    BlockPuzzleConfigurator(const data::CommonGameConfig& remote, BlockPuzzleConfig& config, ShapePatternPack& pack,
                            ShapePatternProvider& provider)
        : _remote(remote), _config(config), _pack(pack), _provider(provider)
    {}

    /// A blank or unreadable value changes nothing.
    void Apply();

private:
    const data::CommonGameConfig& _remote;
    BlockPuzzleConfig& _config;
    ShapePatternPack& _pack;
    ShapePatternProvider& _provider;
};

}
