/*
 * Follows a player through the story events on the real screens: start popup, event screen, level
 * wins, rewards, video adverts and the dialogs shown when time runs out. A test starts with a
 * number of levels won, then taps its way on or leaves and comes back hours later, which is how
 * phases run out. Results are checked twice over, in what the screen shows and in the stored event
 * data. The first event covers 27 levels, and its first picture six of them, which explains most
 * of the starting numbers.
 */
#include "StoriesFixture.h"
#include "contracts/IAdManager.h"
#include "contracts/IAnalyticsManager.h"
#include "contracts/IMainMediator.h"
#include "data/levels/ILevelMapWrapper.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/IHintSaveData.h"
#include "framework/stage/Stage.h"
#include "shell/dev/DeveloperConsole.h"

#include <QSignalSpy>

namespace modes {
namespace {

using contracts::BoosterType;
using contracts::Difficulty;

class EventJourney : public StoriesFixture {
protected:
    int Held(BoosterType booster) { return Game.Get<data::IHintSaveData>().Hints(booster); }
    std::string StoryLevel(int index)
    {
        return Game.Get<data::ILevelMapWrapper>().GetLevelAt(Difficulty::Stories, index).Id;
    }
    QString TimeLeft() { return Game.WaitFor("eventTime").property("text").toString(); }

    // Drags about the middle of the picture, x = 540, so -400 runs from 740 to 340; a negative
    // distance leads to the next picture. The wait lets the carousel settle before anything is
    // checked or dragged again.
    void Swipe(double distance)
    {
        Game.Drag({540 - distance / 2, 600}, {540 + distance / 2, 600});
        Game.Step(0.6);
    }

    // 121 hours is one past the main phase and well inside the 24-hour end phase. The dialog that
    // greets the player must be dismissed before the card can be tapped.
    void OpenEventScreenAfterTimeIsUp()
    {
        ComeBackAfter(121);
        Game.WaitFor("events/extend");
        Game.Back();
        OpenEventScreen();
    }
};

TEST_F(EventJourney, TheCardIsLockedUntilEnoughEasyLevelsAreWon)
{
    // Bypasses the fixture's Start, which would overwrite the Easy count with the 3 that opens the
    // mode.
    support::StartAtMenu(Game, {{"Map Progress", {{"Easy", 2}}}});
    EXPECT_TRUE(Game.Shows("Solve 3 Easy puzzles to open your first mystery."));
    EXPECT_FALSE(Game.Shows("eventCardPlay"));
    EXPECT_EQ(Stored().Id, 0);
}

TEST_F(EventJourney, TheStartPopupLeadsIntoTheFirstEventOnce)
{
    // The flag is written as false so that the popup still has its one showing ahead.
    Start({{"Detective Story Is Showed Start Popup", false}});
    Game.Tap("common/next");
    Game.Step(0.5);
    const auto pager = Game.CentreOf(Game.WaitFor("pager"));
    Game.Drag(pager, pager - QPointF(200, 0));
    Game.Tap("events/go_to_event");
    Game.WaitFor("eventScreen");

    EXPECT_EQ(Stored().Status, Status::MainPhase);
    EXPECT_EQ(Save().ShowCountScreen(), 1);
    EXPECT_EQ(Game.Get<data::ICommonSaveData>().GameCustomMode(), contracts::GameCustomMode::CUSTOM_EVENT);

    ComeBackAfter(1);
    support::WaitForMenu(Game);
    EXPECT_EQ(Save().ShowCountStartPopup(), 1);
    // A little over one of 120 hours has gone, leaving 118 full hours: 4 times 24 plus 22.
    EXPECT_EQ(TimeLeft(), "4d, 22h");
    EXPECT_TRUE(Game.Shows("Detective Stories: Play")) << "named apart from the menu's own button";
}

TEST_F(EventJourney, TheClockTurnsToSecondsInTheLastHour)
{
    StartWithProgress(0);
    // Leaves slightly under 30 minutes, hence a text that starts with 29m.
    ComeBackAfter(119.5);
    const auto before = TimeLeft();
    // More than a second, so the displayed seconds must have moved on at least once.
    Game.Step(1.1);
    EXPECT_TRUE(before.startsWith("29m, "));
    EXPECT_NE(TimeLeft(), before);
}

TEST_F(EventJourney, AFinishedPictureIsRewardedOnce)
{
    // Four won levels leave two of the first picture's six: index 4 uncovers the fifth piece,
    // index 5 completes it.
    StartWithProgress(4);
    const int before = Held(BoosterType::ClearMistakes);
    OpenEventScreen();
    Game.Tap("eventPlayLevel");
    WinLevel();
    EXPECT_EQ(support::LevelInPlay(Game), StoryLevel(4));
    EXPECT_TRUE(Game.Shows("Pieces uncovered: 5"));
    // A single piece pays nothing; the boosters come with the completed picture.
    EXPECT_EQ(Held(BoosterType::ClearMistakes), before);

    Game.Tap("common/continue");
    WinLevel();
    EXPECT_EQ(support::LevelInPlay(Game), StoryLevel(5));
    EXPECT_TRUE(Game.Shows("Picture 1 complete!"));
    EXPECT_FALSE(Game.Shows("common/continue"));

    Game.Tap("events/get_reward");
    auto& counter = Game.WaitFor("eventReward");
    // The counter runs up to the two boosters of this reward, and waiting for its end proves the
    // amount shown.
    Game.WaitUntil([&] { return counter.property("shown") == 2; }, "the count-up");
    Game.WaitUntilGone("eventReward");
    EXPECT_EQ(Game.DescriptionOf("events/regatta_1_title"), "6/6");
    EXPECT_TRUE(Game.Shows("events/regatta_2_description"));

    Game.Back();
    OpenEventScreen();
    // Coming back to the screen must not pay again, so the total stays at two more than before.
    EXPECT_FALSE(Game.Shows("eventReward"));
    EXPECT_EQ(Held(BoosterType::ClearMistakes), before + 2);
}

TEST_F(EventJourney, TheLastPictureEndsTheEventAndAVideoStartsTheNext)
{
    // 26 of 27 levels are won, so the next win closes both the last picture and the event.
    StartWithProgress(26);
    OpenEventScreen();
    Game.Tap("eventPlayLevel");
    WinLevel();
    Game.Tap("events/get_reward");
    Game.WaitFor("events/complete_title");
    EXPECT_EQ(Stored().Status, Status::Finished);
    Game.Step(1);
    // The same label a second time: the first tap led to the completion screen, this one collects
    // the reward there.
    Game.Tap("events/get_reward");
    Game.WaitFor("eventReward");
    Game.WaitUntilGone("eventReward");

    Game.Tap("events/start_next");
    WatchVideo();
    EXPECT_TRUE(Game.Shows("events/nightingale_1_description"));
    Game.Tap("eventPlayLevel");
    WinLevel();
    // Level indices run on across events: the first event holds 0 to 26, so the second begins at
    // 27.
    EXPECT_EQ(support::LevelInPlay(Game), StoryLevel(27));
    EXPECT_EQ(Save().EventsProgress().at(2), 1);
}

TEST_F(EventJourney, EachPictureOffersWhatFitsItsState)
{
    // Eight levels are six for a finished first picture and two for the second, which is therefore
    // in progress, while the third is still locked.
    StartWithProgress(8);
    OpenEventScreen();
    Swipe(-400);
    EXPECT_TRUE(Game.Shows("eventPlayLevel")) << "a short swipe springs back";
    Swipe(-600);
    EXPECT_TRUE(Game.Shows("events/unlock_second_part"));
    EXPECT_FALSE(Game.Shows("events/regatta_3_description") || Game.Shows("eventPlayLevel"));
    // Two swipes back, from the locked third picture past the second to the finished first.
    Swipe(600);
    Swipe(600);
    Game.Tap("events/next_part");
    EXPECT_TRUE(Game.Shows("events/regatta_2_description"));

    Game.Tap("events/how_it_works");
    Game.Tap("common/next");
    Game.Tap("events/go_to_event");
    Game.Step(1);
    Swipe(600);
    EXPECT_TRUE(Game.Shows("events/next_part")) << "swipes work again after the dialog";
}

TEST_F(EventJourney, AnExpiredEventIsExtendedOnceAndThenGivesWayToTheNext)
{
    StartWithProgress(2);
    ComeBackAfter(121);
    Game.WaitFor("The mystery is still unsolved. Watch a video to stay on the trail for another 2d?");
    Game.Tap("events/extend");
    AbandonVideo();
    // An abandoned video grants nothing and leaves the offer open for another try.
    EXPECT_EQ(Stored().Status, Status::EndPhase);
    Game.Tap("events/extend");
    WatchVideo();
    EXPECT_EQ(Stored().Status, Status::ExtendedPhase);
    EXPECT_EQ(Stored().CountMadeProlongations, 1);
    // The extension keeps the two levels already won.
    EXPECT_EQ(Params().GetNextLevelNumber(), 2);
    EXPECT_FALSE(Game.Shows("events/extend"));

    // One hour past the 48 of the extension. There is no second offer; the next event starts at
    // once.
    ComeBackAfter(49);
    Game.WaitFor("events/info_star");
    EXPECT_EQ(Stored().Id, 2);
    // Giving way to the next event wipes the progress of the unsolved one.
    EXPECT_EQ(Save().EventsProgress().at(1), 0);
}

TEST_F(EventJourney, TheTimeOverDialogStartsTheNextEvent)
{
    StartWithProgress(2);
    ComeBackAfter(121);
    Game.Tap("events/start_next");
    AbandonVideo();
    Game.Tap("events/start_next");
    WatchVideo();
    Game.WaitFor("events/info_star");
    EXPECT_EQ(Stored().Id, 2);
    // One entry for each event launched so far, the first and its successor.
    EXPECT_EQ(Save().LaunchesCount().size(), 2u);
}

TEST_F(EventJourney, OneVideoOnTheEventScreenCountsOnceHoweverOftenItWasAskedFor)
{
    StartWithProgress(2);
    OpenEventScreenAfterTimeIsUp();
    EXPECT_EQ(TimeLeft(), "Time is up");
    EXPECT_FALSE(Game.Shows("eventPlayLevel"));
    Game.Tap("events/extend");
    // The first request must not linger: if both were honoured by the later video, two extensions
    // would be counted.
    AbandonVideo();
    Game.Tap("events/extend");
    WatchVideo();
    EXPECT_EQ(Stored().CountMadeProlongations, 1);
    // The 48 new hours begin when the video has been watched, so a moment later 47 full hours
    // remain.
    EXPECT_EQ(TimeLeft(), "1d, 23h");
    EXPECT_TRUE(Game.Shows("eventPlayLevel"));
}

TEST_F(EventJourney, TheCaseScreenSellsMoreTimeAndThenLeadsIntoTheEvent)
{
    StartWithProgress(2);
    // Puts the event straight into its end phase, so one hour away is enough to meet the dialog.
    Save().StartEndPhaseEvent(1);
    // Undoes the fixture's switch-off of the cases; the restart that follows picks it up.
    Game.SetRemote("case_enabled", {{"android", true}});
    ComeBackAfter(1);
    Game.WaitFor("events/extend");
    Game.Back();
    support::WaitForMenu(Game);
    Game.Get<contracts::IMainMediator>().CloseMainMenu();
    Game.Get<contracts::IMainMediator>().ShowCases();

    Game.Tap("casesStoryEvent");
    Game.WaitFor("events/extend");
    Game.Back();
    Game.WaitUntilGone("events/extend");
    // Dismissing the dialog must not use up the offer, so the same entry opens it again.
    Game.Tap("casesStoryEvent");
    Game.Tap("events/extend");
    WatchVideo();
    EXPECT_EQ(Stored().CountMadeProlongations, 1);

    // With time on the clock again, the entry opens the event itself instead of the dialog.
    Game.Tap("casesStoryEvent");
    Game.WaitFor("eventPlayLevel");
    EXPECT_EQ(Save().ShowCountScreen(), 1);
    EXPECT_FALSE(Game.Shows("casesStoryEvent"));
}

TEST_F(EventJourney, TheDeveloperActionOpensPartsButLeavesAPicturesLast)
{
    // Set before the game starts, so the whole run counts as a development build.
    Game.Device.Development = true;
    StartWithProgress(4);
    OpenEventScreen();
    for (int press = 0; press < 2; ++press) {
        Game.Get<shell::DeveloperConsole>().Run("Next story level");
        Game.Step(0.1);
        // The first press goes from four to five pieces; the second must change nothing, as the
        // sixth has to be won by playing.
        EXPECT_EQ(Game.DescriptionOf("events/regatta_1_title"), "5/6");
    }
}

TEST_F(EventJourney, TheTimerLabelShowsDaysAndHoursOrThatTimeIsUp)
{
    StartWithProgress(0);
    const auto timer = Game.Get<framework::Stage>().Show("Modes/UITimer", framework::Layer::Prompt, {});
    for (const auto& [active, text] : {std::pair{true, "3d, 7h"}, {false, "Time is up"}}) {
        // Called by name because the item's methods are reached through Qt's meta-object system.
        // The days and hours are passed in both rounds, but the inactive timer must ignore them.
        QMetaObject::invokeMethod(timer.Item(), "changeTimerState", Q_ARG(bool, active), Q_ARG(int, 3), Q_ARG(int, 7));
        EXPECT_EQ(timer.Item()->property("text").toString().toStdString(), text);
        EXPECT_EQ(timer.Item()->property("over").toBool(), !active);
    }
}

TEST_F(EventJourney, TheHintPanelPlaysOnlyWithATermAndAStillCarousel)
{
    StartWithProgress(0);
    const auto view = Game.Get<framework::Stage>().Show("Modes/CarouselButtonHintPanel", framework::Layer::Prompt, {});
    auto* panel = view.Item();
    const QSignalSpy plays(panel, SIGNAL(playClicked()));
    QMetaObject::invokeMethod(panel, "init", Q_ARG(bool, false));
    QMetaObject::invokeMethod(panel, "changeButtonState", Q_ARG(QString, "events/open"));
    Game.Tap("events/open");
    Game.Step(1);
    // From here on a tap must not count, which is why the total below stays at one.
    QMetaObject::invokeMethod(panel, "onCarouselRotationStarted");
    Game.Tap("events/open");
    EXPECT_EQ(plays.count(), 1);
    QMetaObject::invokeMethod(panel, "onCarouselRotationStopped");
    // The end of the rotation alone does not bring the button back to life.
    EXPECT_FALSE(Game.Find("events/open")->isEnabled());
}

TEST_F(EventJourney, WithoutANextEventTheVideoLeadsToAMenuWithoutACard)
{
    StartWithProgress(2);
    auto events = Shipped();
    // With no event left enabled there is no successor, yet the running event must still reach its
    // end phase and offer the video.
    for (auto& event : events["events"])
        event["enabled"] = false;
    Game.SetRemote("ds_params_android", events);
    OpenEventScreenAfterTimeIsUp();
    Game.Tap("events/start_next");
    WatchVideo();
    support::WaitForMenu(Game);
    EXPECT_FALSE(Game.Shows("eventScreen") || Game.Shows("eventCard"));
}

}
}
