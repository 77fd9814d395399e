/*
 * Builds the game under test from the real framework, data and service installers, with doubles
 * bound over the outer layers, and gives the tests their ways to start it and read its analytics.
 * The constructor only stores an install hook, which the driver runs when the game starts. The
 * other methods need a running game, apart from the two boots and the journal readers, which work
 * on the device's data folder.
 */
#include "services/ServicesFixture.h"

#include "data/DataInstaller.h"
#include "data/config/CommonGameConfig.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/levels/LevelLibrary.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ISaveService.h"
#include "framework/FrameworkInstaller.h"
#include "framework/commands/WaitersController.h"
#include "platform/clients/AnalyticsJournal.h"
#include "platform/clients/LocalMediationClient.h"
#include "services/ServicesInstaller.h"

#include <fstream>

namespace services {

using namespace contracts;

ServicesFixture::ServicesFixture()
{
    game.SetService("stand_ins/attribution_id", "af-1");
    game.SetService("stand_ins/messaging_token", "secret-token");
    game.Install = [this](platform::Container& container) {
        framework::InstallFramework(container);
        data::InstallData(container);
        InstallServices(container);
        container.Bind<platform::LocalMediationClient>().As<platform::IMediationClient>();
        // The doubles are members of the fixture, bound as instances, so what they record carries
        // over from one start to the next.
        container.BindInstance(ads).As<IAds>();
        container.BindInstance(browser).As<platform::ILinkOpener>();
        container.BindInstance(world)
            .As<IBlockPuzzleParams, IBlockPuzzleUserData, ICasesParams, IDetectiveStoriesParams, IInterstitialsParams,
                ILevelUpRewardPacks, IShopParams>();
        // Comes last, so a test can bind over everything above.
        alsoInstall(container);
    };
}

void ServicesFixture::Boot()
{
    game.Restart();
    loaded = false;
    auto& steps = game.Get<framework::IWaitersController>().GetWaitersLoader();
    // The subscription has to stand before Execute, or steps that finish at once would go
    // unnoticed. Keeping it in a member holds it beyond this call.
    _loading = steps.Completed.Subscribe([this](auto&, bool) { loaded = true; });
    steps.Execute();
}

void ServicesFixture::BootConsented()
{
    // The game is stopped before its preference file is written from outside. The inner block
    // closes the store again before Boot opens the same file.
    game.Quit();
    {
        platform::PreferenceStore store(game.Device.DataFolder() / "prefs.db");
        for (const auto* key :
             {"DialogShown", "AcceptPrivacyPolicy", "ShareAnalyticsAndSupportData", "ShareAdvertisementData"})
            store.SetInt(key, 1);
    }
    Boot();
    ServeUntil([this] { return loaded; });
}

// Loads the levels, then the map built from the config, then the save. The date of the first
// session is set last, as it goes into the save that Init prepares.
void ServicesFixture::LoadSave()
{
    const auto& config = game.Get<data::CommonGameConfig>();
    game.Get<data::LevelLibrary>().Load();
    game.Get<data::ILevelMapWrapper>().ParseData(config.LevelMapLoc(), config.InsaneLanguages());
    game.Get<data::ISaveService>().Init();
    game.Get<data::ICommonSaveData>().SetFirstSessionDate(game.Time.UtcNow());
}

std::vector<std::string> ServicesFixture::Journal(const std::string& provider)
{
    std::vector<std::string> lines;
    // A provider that has written nothing may have no file; the loop then finds no line and the
    // result is empty. A line that is not valid JSON throws and fails the test.
    std::ifstream file(game.Device.DataFolder() / "analytics" / (provider + ".jsonl"));
    for (std::string line; std::getline(file, line);) {
        const auto entry = ordered_json::parse(line);
        lines.push_back(entry.at("event").get<std::string>() + " " + entry.at("params").dump());
    }
    return lines;
}

std::vector<std::string> ServicesFixture::Names(const std::string& provider)
{
    auto lines = Journal(provider);
    for (auto& line : lines)
        line.resize(line.find(' '));
    return lines;
}

void ServicesFixture::ClearJournals()
{
    game.Get<platform::AnalyticsJournal>().Erase();
}

}
