/*
 * Plays the consent dialog, the privacy choices and the tracking question through the driven game.
 * A test sets the server's answer or the service settings first, then boots, taps, and waits for
 * the fixture's loaded flag, which stays false while the dialog is open. Outcomes are read from
 * the prefs, the ads double, the local provider clients and the journals. Several tests boot twice
 * to see what was remembered, so a later check can depend on what an earlier start stored.
 */
#include "platform/clients/ITrackingAuthorizationClient.h"
#include "platform/clients/LocalAnalyticsClients.h"
#include "services/ServicesFixture.h"
#include "services/analytics/IAnalytics.h"
#include "services/consent/GdprRoot.h"

namespace services {

namespace {

using testing::Contains;

class ConsentTest : public ServicesFixture {
protected:
    // The address has to be in the settings before Boot, since the start itself sends the request.
    void BootWithAnswer(const std::string& answer)
    {
        server.Answer("/consent", answer);
        game.SetService("consent/url", server.Url("/consent"));
        Boot();
        // There are two ways out: an answer that needs no dialog ends the start, any other stops
        // at the dialog. The caller has to check which one happened.
        ServeUntil([this] { return loaded || game.Shows("consent/confirm"); });
    }

    // Needs the dialog on screen. The box is ticked before the button is pressed, because
    // confirming alone does not end the start.
    void Accept()
    {
        game.Tap("consent/accept");
        game.Tap("consent/confirm");
        game.WaitUntil([this] { return loaded; }, "the end of the start");
    }

    // Clears the journals, sends one probe to all providers and reports whether any of the three
    // wrote a line, so false means that all three stayed silent. Earlier journal lines are lost,
    // and a delivered probe stays behind for later checks.
    bool ReachesProviders()
    {
        ClearJournals();
        game.Get<IAnalytics>().CustomEvent("probe", {}, AnalyticsType::All, false);
        return !Journal("firebase").empty() || !Journal("appsflyer").empty() || !Journal("amplitude").empty();
    }

    std::string Declaration() { return game.DescriptionOf("consent/accept").toStdString(); }
    GdprRoot& Root() { return game.Get<GdprRoot>(); }
};

TEST_F(ConsentTest, OnlyTheFirstStartAsksAndWaits)
{
    Boot();
    game.Step(15);
    // Presses the button by its position and then tries Back, both before the box is ticked.
    // Neither may get past the dialog.
    game.TapAt(game.CentreOf(*game.Find("consent/confirm")));
    game.Back();
    game.Step(1);
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(Root().SettingsAvailable());
    // No answer has set an age here, so this is the age the dialog falls back on.
    EXPECT_THAT(Declaration(), testing::StartsWith("I am 16 or older"));

    game.Tap("consent/terms");
    EXPECT_TRUE(game.Shows("consent/terms_text"));
    // Back closes the text of the terms but leaves the dialog open, which Accept needs.
    game.Back();
    Accept();
    EXPECT_FALSE(game.Shows("consent/confirm"));
    EXPECT_EQ(ads.Status, AnalyticsStatus::Enabled);
    EXPECT_THAT(Names("amplitude"),
                testing::IsSupersetOf({"_popup_show", "gdpr_show", "_popup_accept", "gdpr_settings_saved"}));

    // Boot sets loaded to false again, so a true value after 0.2 seconds belongs to this second
    // start, which no longer asks.
    Boot();
    game.Step(0.2);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(Root().SettingsAvailable());
}

TEST_F(ConsentTest, TheServiceChoosesTheDialogAndTheAge)
{
    game.SetService("consent/links", {{"terms_of_use", "https://t.example"}, {"privacy_policy", "https://p.example"}});
    BootWithAnswer(R"({"dialogType": "ccpa", "minAge": 13})");
    EXPECT_THAT(Declaration(), testing::StartsWith("I am 13 or older"));
    for (const auto* link : {"consent/terms", "consent/policy", "consent/learn_more"})
        game.Tap(link);
    // The policy and the learn-more link share one address, hence three taps but two different
    // pages.
    EXPECT_THAT(browser.Opened, ElementsAre("https://t.example", "https://p.example", "https://p.example"));
    // The list is exact: of the three links only the terms leave an event.
    EXPECT_THAT(Names("amplitude"), ElementsAre("ccpa_popup_show", "gdpr_show", "ccpa_popup_terms"));
    Accept();
    EXPECT_THAT(Journal("amplitude"), Contains("ccpa_popup_accept {}"));
}

TEST_F(ConsentTest, AnswersThatNeedNoDialogStoreNothing)
{
    // The word "none" and a JSON null both mean that no dialog is due. Analytics data may then be
    // shared, but DialogShown stays unset, so the start does not count as an answered dialog.
    for (const auto* answer : {R"({"dialogType": "none"})", R"({"dialogType": null})"}) {
        BootWithAnswer(answer);
        EXPECT_TRUE(loaded);
        EXPECT_EQ(ads.Status, AnalyticsStatus::Enabled);
        EXPECT_FALSE(game.Prefs().HasKey("DialogShown"));
    }
}

TEST_F(ConsentTest, UnreadableOrBareAnswersStillAsk)
{
    BootWithAnswer("<html>");
    // An answer that cannot be read is asked for again, three requests in all, before the dialog
    // opens without it.
    EXPECT_EQ(server.Requests.size(), 3);
    EXPECT_FALSE(game.Prefs().HasKey("DialogType"));
    EXPECT_TRUE(game.Log.Contains("The consent answer cannot be read"));

    // The lookup of the country shares the request, but not its name in the log.
    server.Answer("/consent", "", 500);
    Boot();
    ServeUntil([this] { return game.Shows("consent/confirm"); });
    EXPECT_TRUE(game.Log.Contains("The consent request failed"));
    EXPECT_FALSE(game.Log.Contains("The location"));

    game.SetService("consent/age_words", ordered_json::array());
    // An empty object is readable, so it counts as an answer and the missing type becomes "gdpr",
    // which is stored, unlike after the unreadable answer above. The empty list of age words
    // leaves a gap in the sentence, hence the two spaces below.
    BootWithAnswer("{}");
    EXPECT_EQ(game.Prefs().GetString("DialogType"), "gdpr");
    EXPECT_THAT(Declaration(), testing::StartsWith("I am  or older"));
}

TEST_F(ConsentTest, AnAcceptanceWithoutAShownDialogCanBeGivenAgain)
{
    game.Start();
    // Leaves a half-finished state: the policy is accepted but DialogShown is not set. The next
    // start has to ask again, and the repeated acceptance has to open the way to the providers.
    game.Prefs().SetInt("AcceptPrivacyPolicy", 1);
    Boot();
    Accept();
    EXPECT_TRUE(ReachesProviders());
}

TEST_F(ConsentTest, SwitchingOffNeedsAConfirmationAndOutlastsARestart)
{
    game.SetService("consent/analytics_partners",
                    ordered_json::parse(R"([{"name": "Tally", "url": "https://t.example"}])"));
    BootConsented();
    EXPECT_TRUE(game.Get<platform::LocalFacebookClient>().AutoLogAppEvents);
    EXPECT_FALSE(game.Get<platform::LocalAmplitudeClient>().Options.at("disableADID"));
    Root().ShowPrivacySettings();
    game.Tap("Tally");
    EXPECT_THAT(browser.Opened, ElementsAre("https://t.example"));
    game.Tap("privacy_choices/advertising");
    game.Tap("privacy_choices/save");
    // Leaves the confirmation without confirming, and Back then closes the choices. The
    // advertising switch must not be stored; the last check of this test still finds it on.
    game.Tap("privacy_choices/back_to_choices");
    game.Back();
    EXPECT_FALSE(game.Shows("privacy_choices/save"));

    Root().ShowPrivacySettings();
    game.Tap("privacy_choices/analytics");
    game.Tap("privacy_choices/save");
    // Saving alone changes nothing until it is confirmed, so the probe still arrives. It is also
    // the single line that the check after the confirmation expects, as confirming adds no event.
    EXPECT_TRUE(ReachesProviders());
    game.Tap("privacy_choices/confirm");
    EXPECT_THAT(Names("amplitude"), ElementsAre("probe"));

    // The first pass looks at the running game, the second at the game after a restart. Restart
    // does not set the start-up steps going as Boot does, so the stored choice has to work without
    // them.
    for (int start = 0; start < 2; ++start) {
        EXPECT_FALSE(ReachesProviders());
        // The ads double outlives the restart. Putting it back to Awaiting proves that the second
        // pass sees a status sent anew. It is Enabled because advertising has its own switch.
        EXPECT_EQ(std::exchange(ads.Status, AnalyticsStatus::Awaiting), AnalyticsStatus::Enabled);
        EXPECT_FALSE(game.Get<platform::LocalFirebaseAnalyticsClient>().CollectionEnabled);
        EXPECT_FALSE(game.Get<platform::LocalFacebookClient>().AutoLogAppEvents);
        EXPECT_TRUE(game.Get<platform::LocalAppsFlyerClient>().Anonymous);
        EXPECT_TRUE(game.Get<platform::LocalAmplitudeClient>().Options.at("disableADID"));
        game.Restart();
    }

    Root().ShowPrivacySettings();
    game.Tap("privacy_choices/analytics");
    game.Tap("privacy_choices/save");
    // The last probe in the loop cleared the journals, so this is the whole journal. Switching on
    // takes effect on saving, with no confirmation.
    EXPECT_THAT(Journal("amplitude"),
                ElementsAre(R"(_settings_saved {"source":"settings","advertising":"on","analytics":"on"})"));
}

TEST_F(ConsentTest, APartnerPageThatCannotBeOpenedSaysSo)
{
    game.SetService("consent/advertising_partners", ordered_json::parse(R"([{"name": "Blank", "url": ""}])"));
    BootConsented();
    Root().ShowPrivacySettings();
    game.Tap("Blank");
    EXPECT_TRUE(game.Shows("links/unavailable"));
    // Back closes the message alone; the choices beneath it stay open.
    game.Back();
    EXPECT_FALSE(game.Shows("links/unavailable"));
    EXPECT_TRUE(game.Shows("privacy_choices/save"));
    EXPECT_THAT(browser.Opened, testing::IsEmpty());
}

TEST_F(ConsentTest, APlatformThatAsksAboutTrackingAsksOnce)
{
    // Gives its refusal one frame late, so the start has to wait for a reply that is not there at
    // once.
    struct Refusing final : platform::ITrackingAuthorizationClient {
        bool IsRequired() const override { return true; }
        platform::Task<platform::TrackingAuthorization> Request() override
        {
            co_await platform::NextFrame();
            co_return platform::TrackingAuthorization::Denied;
        }
    };
    // Runs at the end of each install, after the services have made their own bindings, and so has
    // to be set before the boot.
    alsoInstall = [](platform::Container& container) {
        container.Bind<Refusing>().As<platform::ITrackingAuthorizationClient>();
    };
    BootConsented();
    BootConsented();
    // Two starts but one question: the refusal is remembered.
    EXPECT_EQ(game.Events("popup_idfa_show", "amplitude").size(), 1);
    EXPECT_THAT(Journal("amplitude"),
                Contains(R"(popup_idfa_deny {"popup_type":"native","session_inhouse_id":0,"is_online_session":true})"));
}

}

}
