/*
 * Applies the remote tunables first and the remote pieces second, because the tunables decide
 * which pack is used.
 */
#include "blockpuzzle/game/BlockPuzzleConfigurator.h"

#include "data/config/CommonGameConfig.h"
#include "platform/Json.h"

namespace blockpuzzle {

using namespace platform;

namespace {

bool IsBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == text.npos;
}

}

void BlockPuzzleConfigurator::Apply()
{
    try {
        if (const auto tunables = _remote.BlockPuzzleConfig(); !IsBlank(tunables))
            json::Overlay(tunables, _config);
    } catch (const json::Error& error) {
        Log::Error("BlockPuzzleConfig: the value is refused. {}", error.what());
    }
    // A refused value above does not end the method; the pack is then chosen by the setting
    // already in place.
    const auto pack = _config.SquareModeAndroid ? _remote.BlockPuzzleShapePatternPackSquareMode()
                                                : _remote.BlockPuzzleShapePatternPack();
    if (IsBlank(pack))
        return;
    _pack.Load(pack);
    // Must follow Load, so that the provider starts from the new pack.
    _provider.Initialize();
}

}
