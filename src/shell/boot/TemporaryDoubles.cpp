#include "shell/boot/TemporaryDoubles.h"

#include "contracts/IBlockPuzzleParams.h"
#include "contracts/ICasesParams.h"
#include "platform/Container.h"

namespace shell {

using namespace contracts;

namespace {

struct NoChapters final : IBlockPuzzleParams {
    bool Enabled() const override { return false; }
    int GetLevelIndexForPlay(int, int, int) const override { return 0; }
};

struct NoCases final : ICasesParams {
    int CurrentSeasonId() const override { return 1; }
    int CurrentChapterId() const override { return 0; }
    int CurrentChapterLevel() const override { return 0; }
    int CurrentChapterSide() const override { return 0; }
    std::string CurrentLevelId() const override { return {}; }
    std::string GetCurrentSeasonEventId() const override { return {}; }
    std::vector<CasesChapterOutline> GetSeasonOutline(int) const override { return {}; }
    void UpdateChaptersStates() override {}
};

}

void InstallTemporaryDoubles(platform::Container& container)
{
    container.Bind<NoChapters>().As<IBlockPuzzleParams>();
    container.Bind<NoCases>().As<ICasesParams>();
}

}
