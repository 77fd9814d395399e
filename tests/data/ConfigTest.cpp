/*
 * Checks how settings turn from text into values: packaged defaults, remote overrides, marked
 * fields filled by ConfigMapper, and the lenient float parser. The first two tests use the
 * container's CommonGameConfig, with World.Remote as the remote source. The mapper test needs only
 * a fake manager, which keeps the active texts apart from the remembered ones and collects
 * reports. Bad input must leave a usable value behind in each route.
 */
#include "data/DataFixture.h"
#include "data/config/ConfigMapper.h"
#include "data/config/ConfigText.h"
#include "data/config/FirebaseEventsHandler.h"
#include "data/levels/ILevelsSimplifier.h"

namespace data {

namespace {

using ConfigTest = DataFixture;

struct Manager final : contracts::IFirebaseManager {
    bool IsReady() const override { return true; }
    // A missing key reads as an empty text, here and in GetDefaultConfig.
    std::string GetConfig(const std::string& key) const override { return Active.value_or(key, ""); }
    std::string GetDefaultConfig(const std::string& key) const override { return Remembered.value_or(key, ""); }
    // Stores for real, so that a later mapping can fall back on what an earlier one remembered.
    void SetDefaultValue(const std::string& key, const std::string& text) override { Remembered[key] = text; }
    void ReportException(const std::string& message) override { Reports.push_back(message); }

    OrderedMap<std::string, std::string> Active, Remembered;
    std::vector<std::string> Reports;
};

struct Settings final : RemoteConfig {
    Settings()
    {
        // The member initializers have already run here, so the fields hold their defaults when
        // they are marked. GetConfigJson lists them in this order.
        Mark("count", Count);
        Mark("on", On);
        Mark("level", Level);
    }

    int Count = 1;
    bool On = false;
    Difficulty Level = Easy;
};

}

TEST_F(ConfigTest, PackagedDefaultsMakeAWholeGame)
{
    const auto& config = Get<CommonGameConfig>();
    // Replaces the small library and map from Start() with the packaged ones, library first as
    // Start() does. Three tutorial levels, against one in SmallMap, show that the new map is in
    // use.
    Get<LevelLibrary>().Load();
    Map().ParseData(config.LevelMapLoc(), config.InsaneLanguages());
    auto& simplifier = Get<ILevelsSimplifier>();
    simplifier.ParseData(config.LevelsSimplifierAndroid());

    EXPECT_EQ(Map().LevelCount(Tutorial), 3);
    EXPECT_TRUE(simplifier.FindExtraClues(GameMode::Casual, Map().GetLevelAt(Normal, 0).Id));
    EXPECT_FALSE(simplifier.FindExtraClues(GameMode::Casual, Map().GetLevelAt(Easy, 0).Id));
    EXPECT_FALSE(simplifier.GetSimplifier(GameMode::DailyChallenge));
    // These settings hold structured text, so each must at least parse as a JSON object; the key
    // is printed to tell which one did not.
    for (const auto* field : {&config.StoreAndroid, &config.LevelValidator, &config.InterstitialsAndroid,
                              &config.LevelUpRewardAndroid, &config.LevelUpRewardBlockPuzzleAndroid,
                              &config.DetectiveStoriesParamsAndroid, &config.BlockPuzzleModeAndroid})
        EXPECT_TRUE(field->Read<platform::json::Value>().is_object()) << field->Key();
}

TEST_F(ConfigTest, RemoteValuesWinUnlessUnreadable)
{
    const auto& config = Get<CommonGameConfig>();
    // Set after the config was resolved and still seen, as values are looked up when read. "False"
    // and "top" show that letter case is ignored, a lone brace leaves case_enabled at its default
    // of true, and a list of languages turns random_level_mode on because the fixture runs in
    // English.
    World.Remote = {{"inter_timeout", "45"}, {"ad_minimum_level", "0.5"}, {"is_zoom_enabled", "False"},
                    {"case_enabled", "{"},   {"banner_position", "top"},  {"random_level_mode", R"(["English"])"}};
    EXPECT_EQ(config.InterstitialTimeout(), 45);
    EXPECT_EQ(config.AdMinimumLevel(), 0);
    EXPECT_FALSE(config.IsZoomEnabled());
    EXPECT_TRUE(config.CasesEnabled.ReadForPlatform<bool>());
    EXPECT_EQ(config.BannerPosition(), contracts::BannerPosition::Top);
    EXPECT_TRUE(config.RandomLevelMode());
    EXPECT_EQ(Log.Texts(platform::LogType::Error).size(), 2u);

    // A booster config with only one of its settings is refused whole: the amount stays 3 and does
    // not become 9.
    Get<Preferences>().ApplyBoosterConfig(R"({"reveal_cell_initial": 9})");
    EXPECT_EQ(Get<Preferences>().HintRevealCellInitialAmount(), 3);
    EXPECT_TRUE(Log.Contains("boosterSettings not loaded correctly."));
}

TEST_F(ConfigTest, MarkedFieldsFallBackToTheLastGoodValueAndReportIt)
{
    Manager manager;
    const FirebaseEventsHandler handler(manager);
    Settings first, second;
    // Numbers may carry spaces and a plus sign, and booleans any case, but a level name must match
    // exactly: "hard" leaves Easy (1), while "Hard" below gives 3.
    manager.Active = {{"count", " +12 "}, {"on", "TRUE"}, {"level", "hard"}};
    ConfigMapper::SetRemappedData(first, manager);
    EXPECT_EQ(first.GetConfigJson(), "count - 12 \non - true \nlevel - 1 \n");

    // "ABC" is no number. The second object starts with Count at 1, so the 12 it ends with comes
    // from the first mapping, not from its own default.
    manager.Active = {{"count", "ABC"}, {"on", "false"}, {"level", "Hard"}};
    ConfigMapper::SetRemappedData(second, manager);
    // The handler, created before any mapping, answers this event with one report. It names only
    // the field that fell back, with the received text in lower case.
    manager.EventOnConfigUpdated.Raise(false);
    EXPECT_EQ(second.GetConfigJson(), "count - 12 \non - false \nlevel - 3 \n");
    EXPECT_THAT(manager.Reports, ElementsAre(testing::HasSubstr(
                                     R"([{"parametername":"count","receivedvalue":"abc","appliedvalue":"12"}])")));
}

TEST_F(ConfigTest, FloatsComeInAnyStyle)
{
    // Brackets or a trailing minus make a number negative, and a currency sign and exponent are
    // accepted. A comma after the decimal point, an empty text and "nan" give no value. The
    // expected floats are exact in binary, so plain equality is enough.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"1,000.5", 1000.5f}, {" (2.5) ", -2.5f}, {"3-", -3.f}, {"¤1e2", 100.f}, {"", {}}, {"1.0,5", {}}, {"nan", {}}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(config_text::ToFloatOfAnyStyle(text), value) << text;
}

}
