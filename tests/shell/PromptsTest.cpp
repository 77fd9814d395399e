/*
 * Covers the dialogs and notices that come up over the game: updates, reminders, rating, terms,
 * connection loss, spinners and the loading panel. The fixture binds itself as the link opener, so
 * a link that the game opens ends up in a list for the test to read. Limits and addresses are set
 * before the start. Much of the checking is about timing, so tests move either the calendar or the
 * game time, and some look straight after a tap, with no step between.
 */
#include "contracts/IMainMediator.h"
#include "data/config/Preferences.h"
#include "data/saves/ICommonSaveData.h"
#include "data/saves/ShopSaveData.h"
#include "platform/PreferenceStore.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/flow/AppVersion.h"
#include "shell/flow/CasesPopupRule.h"
#include "shell/prompts/LoaderBlocker.h"
#include "shell/prompts/ToSDialog.h"
#include "support/ReturningPlayer.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

using contracts::IMainMediator;

class Prompts : public testing::Test, public platform::ILinkOpener {
protected:
    Prompts()
    {
        game.SetService("links/store_page", "https://example.org/store");
        // The earlier hook is copied into the lambda; calling game.Install from inside would call
        // the new hook again without end. It runs first, so the fixture's own binding is made
        // last.
        game.Install = [this, install = game.Install](platform::Container& container) {
            install(container);
            container.BindInstance<platform::ILinkOpener>(*this);
        };
    }

    bool Open(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }

    void LimitVersions(const char* hard, const char* soft)
    {
        game.SetRemote("update_popup", {{"android_max_version", {{"hard", hard}, {"soft", soft}}}});
    }

    // Declared before the driver and so destroyed after it: a link opened while the game shuts
    // down still has a list to go into.
    std::vector<std::string> opened;
    support::GameDriver game;
};

TEST(AppVersion, AMissingPartIsLowerThanZero)
{
    // Parts compare as numbers, which puts 1.10 above 1.9.9, and a part that is absent ranks below
    // an explicit zero.
    EXPECT_LT(AppVersion("1.4"), AppVersion("1.4.0"));
    EXPECT_LT(AppVersion("1.9.9"), AppVersion("1.10"));
    // These are rejected: no text, a single part, a part that is not a number, a negative part,
    // five parts, and an empty part.
    for (const auto* text : {"", "1", "1.x", "1.-2", "1.2.3.4.5", "1..2"})
        EXPECT_THROW(AppVersion{text}, std::invalid_argument) << text;
}

TEST_F(Prompts, TheOptionalUpdateComesOnceACalendarDay)
{
    // The running version lies between the two limits, so the update is offered with a way to
    // close it. With both at 99.0 it is forced.
    LimitVersions("0.1", "99.0");
    SeedReturningPlayer(game);
    game.Start();
    game.Tap("common/close");
    PlayFromMenu(game);

    game.Restart();
    WaitForMenu(game);
    EXPECT_EQ(game.Events("update_popup_open").size(), 1);

    // The test clock starts at noon, so 12.1 hours lead just past midnight. The prompt returns on
    // the new date although a full day has not gone by.
    game.Time.JumpDate(12.1 * 3600);
    game.Restart();
    game.WaitFor("update_popup/update");
}

TEST_F(Prompts, TheForcedUpdateLeadsOnlyToTheStore)
{
    LimitVersions("99.0", "99.0");
    SeedReturningPlayer(game);
    game.Start();
    game.Tap("update_popup/update");
    // The Back key must not dismiss the forced prompt, not even after the store has been opened.
    game.Back();
    game.Step(1);

    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/store"));
    EXPECT_TRUE(game.Shows("update_popup/hard"));
    EXPECT_FALSE(game.Shows("common/close"));
}

TEST_F(Prompts, TheCasesRemindAPlayerWhoStayedAwayAndCanPayOnceADay)
{
    constexpr double Day = 24 * 3600;
    const auto isDue = [&] { return game.Get<CasesPopupRule>().CanShowCasesStartPopup(); };
    StartAtMenu(game);
    game.Time.JumpDate(3.9 * Day);
    EXPECT_FALSE(isDue());
    // The jumps add up: 3.9 days are too few and 4.1 are enough, which puts the limit between
    // them.
    game.Time.JumpDate(0.2 * Day);
    EXPECT_TRUE(isDue());

    auto& coins = game.Get<data::ICommonSaveData>().GetShopSaveData().UserCoins;
    // The coins are taken away and put back, so that only the ability to pay changes between the
    // checks.
    const int had = std::exchange(coins, 0);
    EXPECT_FALSE(isDue());
    coins = had;

    // This start shows the reminder itself. Closing it uses up the day, and one day later it is
    // due again.
    game.Restart();
    game.Tap("common/close");
    WaitForMenu(game);
    EXPECT_FALSE(isDue());
    game.Time.JumpDate(Day);
    EXPECT_TRUE(isDue());
}

TEST_F(Prompts, TheReviewIsAskedForOnce)
{
    StartAtMenu(game);
    // The stored key holds the question back, so it is removed before the dialog is asked for.
    game.Prefs().DeleteKey("rate_off");
    for (const auto* answer : {"rate_us/later", "rate_us/rate", "rate_us/rate"}) {
        game.Get<IMainMediator>().ShowRateUsDialog({});
        game.Tap(answer);
        game.WaitUntilGone(answer);
    }
    // Three answers must produce one opened link and one close event, so the repeated "rate" adds
    // nothing.
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(game.Events("rate_us_close").size(), 1);
}

TEST_F(Prompts, AnAdvertNoticeCallsBackAsItStartsToHide)
{
    StartAtMenu(game);
    bool closed = false;
    game.Get<IMainMediator>().ShowConnectionLostDialogPopup({[&] { closed = true; }});
    game.WaitFor("connection_lost/title");
    game.Back();
    // No time passes between the Back key and these checks. The callback has therefore run while
    // the notice is still on screen.
    EXPECT_TRUE(closed);
    EXPECT_TRUE(game.Shows("connection_lost/title"));
}

TEST_F(Prompts, ALinkWithoutAnAddressSaysThatItCannotBeOpened)
{
    // The notice takes no input, so it is looked for once it has come in.
    const auto told = [this] {
        game.Step(0.5);
        return game.Shows("links/unavailable");
    };
    game.SetService("links/store_page", "");
    game.SetService("consent/links", {{"terms_of_use", "https://example.org/terms"}, {"privacy_policy", ""}});
    LimitVersions("99.0", "99.0");
    SeedReturningPlayer(game);
    game.Start();
    game.Tap("update_popup/update");
    EXPECT_TRUE(told());
    EXPECT_THAT(opened, testing::IsEmpty());

    // The first notice has to fade before the next checks, or told() would still find it.
    game.Step(3);
    auto& terms = game.Get<ToSDialog>();
    // An empty link name is ignored and "terms" has an address, so neither brings up the notice.
    // "policy" is known but its address is empty, so it does.
    terms.OpenLink("");
    terms.OpenLink("terms");
    EXPECT_FALSE(told());
    terms.OpenLink("policy");
    EXPECT_TRUE(told());
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/terms"));
}

TEST_F(Prompts, RatingWithoutAStorePageSaysThatItCannotBeOpened)
{
    game.SetService("links/store_page", "");
    StartAtMenu(game);
    game.Prefs().DeleteKey("rate_off");
    game.Get<IMainMediator>().ShowRateUsDialog({});
    game.Tap("rate_us/rate");
    game.Step(0.5);
    EXPECT_TRUE(game.Shows("links/unavailable"));
    EXPECT_THAT(opened, testing::IsEmpty());
}

TEST_F(Prompts, TheTermsAreAcceptedAfterTheirFade)
{
    StartAtMenu(game);
    game.Get<ToSDialog>().Show();
    game.Tap("terms/accept");
    // Read straight after the tap, while the dialog is still fading, so acceptance is not stored
    // yet.
    EXPECT_FALSE(game.Get<data::Preferences>().TermsAccepted());
    WaitForMenu(game);
    EXPECT_TRUE(game.Get<data::Preferences>().TermsAccepted());
}

TEST_F(Prompts, ASpinnerThatNobodyHidesGivesUpAfterHalfAMinute)
{
    StartAtMenu(game);
    // A spinner can be started through the mediator or by a signal, and both ways must run into
    // the time limit.
    const platform::Action spinners[] = {
        [&] { game.Get<IMainMediator>().ShowLoader(); },
        [&] { game.Get<platform::Signal<LoaderBlocker::ShowLoaderRequest>>().Raise({}); },
    };
    for (const auto& show : spinners) {
        const double start = game.Time.Elapsed();
        show();
        game.Step(29);
        WaitForMenu(game);
        // The allowed range is 29.9 to 30.5 seconds. The step of 29 alone falls below it, so a
        // spinner that gave up early would fail here.
        EXPECT_NEAR(game.Time.Elapsed() - start, 30.2, 0.3);
    }
}

TEST_F(Prompts, ThePlainDialogShowsItsTextAndClosesByItsButtonOrTheBackKey)
{
    StartAtMenu(game);
    auto& ui = game.Get<framework::UIManager>();
    for (const bool byBackKey : {false, true}) {
        ui.ShowPanel("Dialog", QString("The archive is closed today."));
        game.WaitFor("The archive is closed today.");
        byBackKey ? game.Back() : game.Tap("common/ok");
        game.WaitUntilGone("The archive is closed today.");
        EXPECT_FALSE(ui.IsShownOrShowing("Dialog"));
    }
    // The menu is still up, so the Back key closed the dialog and nothing beneath it.
    EXPECT_TRUE(game.Shows("mainMenu"));
}

TEST_F(Prompts, TheLoadingPanelIsNotHiddenJustAfterItsSpinnerAppears)
{
    StartAtMenu(game);
    int calls = 0;
    game.Get<framework::UIManager>().ShowPanel<LoadingPanel>();
    // The first wait is requested at 0.3 seconds and has ended by 0.7. The second, requested at
    // 0.7, must not end at once, as the first count shows, but has ended by 1.1.
    game.Step(0.3);
    game.Get<UILoadingAwaiter>().Wait([&] { ++calls; });
    game.Step(0.4);
    game.Get<UILoadingAwaiter>().Wait([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    game.Step(0.4);
    EXPECT_EQ(calls, 2);
}

}
}
