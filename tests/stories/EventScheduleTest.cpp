/*
 * Tests the rules behind the story events without playing levels: when a phase ends, which event
 * follows, how levels map to pictures, and what a configuration may contain. Each test begins in
 * the first event with nothing won. It then rewrites the stored event or loads a changed copy of
 * the shipped configuration, and asks the parameters object for the outcome. The save and that
 * object share the state, so the order of storing, loading and evaluating matters.
 */
#include "StoriesFixture.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "modes/stories/DetectiveStoriesPicture.h"
#include "platform/Localization.h"

namespace modes {
namespace {

using contracts::Difficulty;

class EventSchedule : public StoriesFixture {
protected:
    void SetUp() override { StartWithProgress(0); }

    // Starts from a fresh copy of the shipped file on every call, so changes from an earlier call
    // do not add up.
    void Configure(const std::function<void(ordered_json&)>& change)
    {
        auto configuration = Shipped();
        change(configuration);
        Params().Load(configuration.dump());
    }

    /// Puts the first event into a phase that began that many hours ago.
    void Store(Status status, double hoursAgo, int extensions = 0)
    {
        // The start time is counted back from the game's clock, so no time has to pass. Loading
        // afterwards lets the parameters work from the data just stored.
        Save().SetCurrentEventData({1, status, Game.Time.Now().AddHours(-hoursAgo).ToSortable(), extensions});
        Params().Load(Shipped().dump());
    }
};

TEST_F(EventSchedule, EachRunTakesTheOneStepThatIsDue)
{
    using enum Status;
    // Ages sit an hour either side of the limits 120, 24 and 48. After 9000 hours the main phase
    // still moves on by a single step. All 27 levels won means Finished instead of EndPhase. A
    // finished event waits out the phase it was won in: 120 hours without an extension, 48 with
    // one.
    const struct {
        Status From;
        double HoursAgo;
        int Extensions;
        int Progress;
        Status To;
        int Event;
    } cases[] = {
        {MainPhase, 119, 0, 3, MainPhase, 1},        {MainPhase, 121, 0, 3, EndPhase, 1},
        {MainPhase, 9000, 0, 3, EndPhase, 1},        {MainPhase, 9000, 0, 27, Finished, 1},
        {EndPhase, 23, 0, 3, EndPhase, 1},           {EndPhase, 25, 0, 3, MainPhase, 2},
        {ExtendedPhase, 47, 1, 3, ExtendedPhase, 1}, {ExtendedPhase, 49, 1, 3, MainPhase, 2},
        {Finished, 119, 0, 27, Finished, 1},         {Finished, 49, 1, 27, MainPhase, 2},
    };
    for (const auto& step : cases) {
        // Adds the index of the failing case to the message.
        SCOPED_TRACE(&step - cases);
        // Must come before Configure, because it loads the unchanged configuration again.
        Store(step.From, step.HoursAgo, step.Extensions);
        // Only the second event can follow, however often it has been launched.
        Configure([](auto& json) { json["events"][0]["enabled"] = json["events"][2]["enabled"] = false; });
        Save().StoreData(1, step.Progress);
        Params().SetCurrentEventState();
        EXPECT_EQ(Stored().Status, step.To);
        EXPECT_EQ(Stored().Id, step.Event);
    }
}

TEST_F(EventSchedule, TheIntervalRunsFromTheStartOfTheLastPhase)
{
    // The 24-hour end phase is over by one hour, so only the interval holds the next event back.
    Store(Status::EndPhase, 25);
    Configure([](auto& json) { json["interval"] = 2; });
    Params().SetCurrentEventState();
    EXPECT_EQ(Params().CurrentEvent(), nullptr);

    // 25 and 22 make 47 hours since the end phase began, one short of two days. Two more give 49,
    // which is enough; counted from the end of that phase it would be only 25.
    Game.Time.JumpDate(22 * Hour);
    EXPECT_EQ(Params().GetCurrentEvent(false), nullptr);
    // Passing true asks for an event regardless of the interval.
    EXPECT_NE(Params().GetCurrentEvent(true), nullptr);
    Game.Time.JumpDate(2 * Hour);
    EXPECT_NE(Params().GetCurrentEvent(false), nullptr);
}

TEST_F(EventSchedule, EventsComeRoundByLaunchCountThenListOrder)
{
    std::vector<int> order;
    for (int turn = 0; turn < 5; ++turn) {
        Save().CloseEvent(Params().CurrentEventId());
        Params().StartNextEvent();
        order.push_back(Stored().Id);
    }
    // The first event was already launched by the setup, so 2 and 3 go first. Then all stand at
    // one launch and the list order decides: 1, 2, 3.
    EXPECT_EQ(order, (std::vector{2, 3, 1, 2, 3}));
}

TEST_F(EventSchedule, PriorityWeighsActivationAndProgress)
{
    // A copy, so the activation day changed here does not reach the loaded configuration.
    auto event = *Params().GetEventById(2);
    event.day_activation = 3;
    EXPECT_EQ(Params().GetEventPriority(event, 2), -1);
    EXPECT_EQ(Params().GetEventPriority(event, 3), 0);
    // A started event outranks an untouched one by a million plus the number of its current
    // picture: 5 won levels are still in the first, 6 begin the second, 26 are in the third. With
    // all 27 won, or with -1, it is not eligible.
    for (const auto& [progress, priority] : {std::pair{5, 1000001}, {6, 1000002}, {26, 1000003}, {27, -1}, {-1, -1}}) {
        Save().StoreData(2, progress);
        EXPECT_EQ(Params().GetEventPriority(event, 3), priority) << progress;
    }
}

TEST_F(EventSchedule, LevelsAreLaidOutByIdWhateverTheListOrder)
{
    Save().CloseEvent(1);
    Params().StartNextEvent();
    Configure([](auto& json) { std::ranges::reverse(json["events"].template get_ref<ordered_json::array_t&>()); });
    Save().StoreData(2, 6);

    using enum contracts::DetectiveStoriesPictureStatus;
    // The first event's 27 levels come before the 6 won in the second, even though the list is now
    // reversed.
    EXPECT_EQ(Params().GetNextLevelInMap(), 33);
    EXPECT_EQ(Params().GetCurrentPictureIndex(), 1);
    EXPECT_EQ((std::array{Params().GetPictureStatus(0), Params().GetPictureStatus(1), Params().GetPictureStatus(2)}),
              (std::array{Completed, Progress, Closed}));
    // Pictures are numbered 0 to 2, so 3 is out of range.
    EXPECT_THROW(Params().GetOpenedLevelsForPicture(3), std::out_of_range);
    // 27 to 32 are the six levels of the first picture and 33 opens the second. 54 lies past the
    // second event's 27 levels and gives 0.
    for (const auto& [level, picture] : {std::pair{27, 0}, {32, 0}, {33, 1}, {42, 2}, {54, 0}}) {
        Game.Get<data::ICommonSaveData>().SetSelectedLevelIndex(level);
        EXPECT_EQ(Params().GetPictureIndexBySelectedLevelIndex(), picture) << level;
    }
}

TEST_F(EventSchedule, TheFirstNameOfADifficultySetsItsThreshold)
{
    // The player has won 3 Easy levels: enough for the 2 that comes first, but not for the 10,
    // which must not replace it.
    Configure([](auto& json) { json["enabled_after_levels"] = {{"unknown", 2}, {"EASY", 10}}; });
    EXPECT_EQ(Params().GetAvailableLevel(), 2);
    EXPECT_TRUE(Params().IsEnabled());
    // The Easy condition is met, but every difficulty named has to be, and the fixture grants no
    // Hard wins.
    Configure([](auto& json) { json["enabled_after_levels"] = {{"easy", 2}, {"hard", 1}}; });
    EXPECT_FALSE(Params().IsEnabled());
}

TEST_F(EventSchedule, AnExtensionIsSpeltInDaysAndHours)
{
    for (const auto& [hours, text] : {std::pair{24, "1d"}, {23, "23h"}, {36, "1d 12h"}, {0, ""}}) {
        Configure([hours = hours](auto& json) { json["events"][0]["prolongation_duration"] = hours; });
        EXPECT_EQ(Params().GetTextExtension(), text);
    }
}

TEST_F(EventSchedule, AnUnusableConfigurationSwitchesTheModeOffAndLetsTheMenuOpen)
{
    auto lopsided = Shipped();
    lopsided["events"][0]["rewards"].erase(2);
    auto withoutTheStoredEvent = Shipped();
    withoutTheStoredEvent["events"].erase(0);
    // In order: text that does not parse, a configuration without events, one reward too few for
    // the pictures, the stored event gone, and the mode enabled for the other platform alone. That
    // last one must stay last, since the loop resets just the configuration key.
    const std::pair<const char*, ordered_json> cases[] = {{"ds_params_android", "{not json"},
                                                          {"ds_params_android", {{"interval", 1}}},
                                                          {"ds_params_android", lopsided},
                                                          {"ds_params_android", withoutTheStoredEvent},
                                                          {"detective_stories_enabled", {{"ios", true}}}};
    for (const auto& [key, value] : cases) {
        Game.SetRemote("ds_params_android", Shipped());
        Game.SetRemote(key, value);
        Game.Restart();
        support::WaitForMenu(Game);
        EXPECT_FALSE(Game.Shows("eventCard")) << value;
        // The stored event survives, so the mode being off does not cost the player their place.
        EXPECT_EQ(Stored().Id, 1);
    }
}

TEST_F(EventSchedule, ShippedEventsHaveTheirLevelsPicturesAndTexts)
{
    int levels = 0;
    // Closing an event and starting the next visits the shipped events in turn, because the least
    // launched comes first.
    for (int event = 0; event < std::ssize(Shipped()["events"]); ++event) {
        for (int index = 0; index < Params().GetPictureCount(); ++index) {
            const auto picture = DetectiveStoriesPicture::Of(Params(), index);
            EXPECT_FALSE(picture.Art.isEmpty());
            EXPECT_TRUE(Game.Get<platform::Localization>().HasTerm(picture.DescriptionTerm.toStdString()));
            levels += picture.Parts;
        }
        Save().CloseEvent(Params().CurrentEventId());
        Params().StartNextEvent();
    }
    // The parts of all pictures together must use up the story levels exactly, with none missing
    // or left over.
    EXPECT_EQ(levels, Game.Get<data::ILevelMapWrapper>().LevelCountLocale(Difficulty::Stories, "English"));
    // A name that climbs out of the picture folder yields an empty path.
    EXPECT_EQ(DetectiveStoriesParams::GetPicturePath("../logo"), "");
}

}
}
