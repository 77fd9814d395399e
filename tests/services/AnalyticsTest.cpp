/*
 * Checks analytics from the hub down to the journals that stand for the providers. Events pass
 * through each provider's own conversion into a journal, which the tests read back as lines or as
 * event names. UAEventsController keeps a record of sessions, adverts and the first launch, so
 * several tests boot repeatedly and move the date to see what is reported again and what is not.
 */
#include "contracts/IAnalyticsManager.h"
#include "platform/LifeCycle.h"
#include "platform/clients/AnalyticsJournal.h"
#include "platform/clients/IMediationClient.h"
#include "platform/clients/LocalAnalyticsClients.h"
#include "services/ServicesFixture.h"
#include "services/analytics/acquisition/UAEventsController.h"
#include "services/analytics/providers/AppsFlyerManager.h"

namespace services {

namespace {

constexpr double Hour = 3600;

class AnalyticsTest : public ServicesFixture {
protected:
    const AnalyticsData& Record() { return game.Get<UAEventsController>().Data(); }
};

TEST_F(AnalyticsTest, EachProviderConvertsValuesItsOwnWay)
{
    game.Start();
    auto& hub = game.Get<IAnalytics>();
    // One value of each kind: firebase keeps the int and the float as numbers but turns the rest
    // to text, appsflyer turns all to text, and amplitude keeps the JSON types. The decimal is
    // written without an exponent.
    hub.CustomEvent(
        "e",
        {{"i", 1}, {"u", std::uint64_t{2}}, {"b", true}, {"f", 0.5F}, {"d", platform::Decimal{0.00001 * 3}}, {"n", {}}},
        AnalyticsType::All, false);
    EXPECT_THAT(Journal("firebase"), ElementsAre(R"(e {"i":1,"u":"2","b":"True","f":0.5,"d":"0.00003","n":"NULL"})"));
    EXPECT_THAT(Journal("appsflyer"),
                ElementsAre(R"(e {"i":"1","u":"2","b":"True","f":"0.5","d":"0.00003","n":"NULL"})"));
    EXPECT_THAT(Journal("amplitude"), ElementsAre(testing::StartsWith(R"(e {"i":1,"u":2,"b":true,"f":0.5,)")));
    EXPECT_THAT(Journal("facebook"), IsEmpty());

    // With the last argument true, the caller may not give session_inhouse_id itself. The event is
    // refused, and firebase's journal shows that nothing went out.
    EXPECT_THROW(hub.CustomEvent("twice", {{"session_inhouse_id", 1}}, AnalyticsType::All, true),
                 std::invalid_argument);
    EXPECT_THAT(Names("firebase"), ElementsAre("e"));
}

TEST_F(AnalyticsTest, TheLatestConversionDataIsKeptThroughAFailure)
{
    game.Start();
    auto& client = game.Get<platform::LocalAppsFlyerClient>();
    const auto& manager = game.Get<AppsFlyerManager>();
    for (const auto* data : {R"({"media_source": "a"})", R"({"media_source": "b", "af_status": "Non-organic"})"})
        client.ConversionDataReceived.Raise(data);
    // Neither a failure nor an array in place of an object may replace the data received last.
    client.ConversionDataFailed.Raise("no network");
    client.ConversionDataReceived.Raise("[1]");
    ASSERT_TRUE(manager.ConversionDataDictionary());
    EXPECT_EQ(*manager.ConversionDataDictionary(),
              (platform::TextParameters{{"media_source", "b"}, {"af_status", "Non-organic"}}));
    EXPECT_TRUE(game.Log.Contains("Appsflyer onConversionDataFail, error: no network"));
}

TEST_F(AnalyticsTest, AJournalStaysSmallAndKeepsWholeRecentLines)
{
    game.Start();
    // At least 60 * 50,000 = 3,000,000 bytes are appended, so older lines must give way to the
    // newest.
    for (int line = 0; line < 60; ++line)
        game.Get<platform::AnalyticsJournal>().Append("big", std::to_string(line), {{"x", std::string(50'000, 'x')}});
    EXPECT_LE(file_size(game.Device.DataFolder() / "analytics/big.jsonl"), platform::AnalyticsJournal::MostBytes);
    EXPECT_EQ(Names("big").back(), "59");
}

TEST_F(AnalyticsTest, StartsDaysAndAdvertsAreEachReportedOnce)
{
    BootConsented();
    game.Step(0.1);
    EXPECT_THAT(Names("amplitude"), ElementsAre("bi_install", "bi_install_aso"));
    EXPECT_EQ(game.Events("bi_install", "amplitude").at(0).at("firebase_device_token"), "secret-token");
    EXPECT_FALSE(game.Log.Contains("secret-token"));
    BootConsented();
    BootConsented();
    for (int advert = 0; advert < 2; ++advert) {
        ads.EventInterstitialAdClosed.Raise();
        ads.EventRewardedVideoAdRewarded.Raise();
    }
    // The clock reaches 23, 25 and 27 hours. Retention is marked once a day has passed, at 25, and
    // the third resume must not report it again.
    for (const double hours : {23, 2, 2}) {
        game.Time.JumpDate(hours * Hour);
        game.Get<platform::LifeCycle>().PauseChanged.Raise(false);
        EXPECT_EQ(Record().m_wasDay1Retention, hours == 2);
    }
    BootConsented();
    // Sessions 1 and 3 are reported, 2 and 4 are not. The advert count covers both kinds, so the
    // third is the second round's interstitial. day_1_session comes once on the first day and
    // again at the boot after 27 hours.
    EXPECT_THAT(Names("appsflyer"),
                ElementsAre("sessions_start_1", "day_1_session", "sessions_start_3", "ad_performed_inter_1",
                            "ad_performed_inter_3", "day_1_retention", "day_1_session"));
    EXPECT_EQ(Record().m_watchedAdsCount, 4);
}

TEST_F(AnalyticsTest, AnUnreadableRecordIsNoRecord)
{
    game.Start();
    // The next boot reads this text and must begin a fresh record, with itself as session 1.
    game.Prefs().SetString("AnalyticsData", "{broken");
    BootConsented();
    EXPECT_EQ((game.Time.UtcNow() - Record().m_firstLaunch).Days(), 0);
    EXPECT_THAT(Names("firebase"), ElementsAre("sessions_start_1", "day_1_session"));
}

TEST_F(AnalyticsTest, WithAcquisitionOffTheRecordStillCounts)
{
    game.SetService("acquisition/enableUaEvents", false);
    BootConsented();
    BootConsented();
    game.Get<contracts::IAnalyticsManager>().gdpr_show();
    EXPECT_EQ(Record().m_sessionsCount, 2);
    for (const auto* provider : {"firebase", "amplitude"})
        EXPECT_THAT(Journal(provider), ElementsAre("gdpr_show {}"));
}

TEST_F(AnalyticsTest, RevenueAddsUpUntilADayHasPassed)
{
    game.Start();
    const auto pay = [this](platform::AdFormat format, double revenue) {
        const platform::AdInfo advert{.Revenue = revenue};
        game.Get<platform::IMediationClient>().Notices(format).RevenuePaid.Raise(&advert);
    };
    pay(platform::AdFormat::Banner, 0.01);
    pay(platform::AdFormat::AppOpen, 0.02);
    game.Step(1.1);
    game.Time.JumpDate(25 * Hour);
    // The purchase after 25 hours still joins the old sums. The next advert payment and step end
    // the day, and both sums fall to zero, the new 0.5 included.
    game.Get<contracts::ICustomMarketingEventsSystem>().OnProductPurchase({"coins", "$2", 2, "USD"});
    EXPECT_FLOAT_EQ(game.Prefs().GetFloat("daily_ads_revenue_key"), 0.03F);
    EXPECT_EQ(game.Prefs().GetFloat("daily_iap_revenue"), 2);

    pay(platform::AdFormat::Rewarded, 0.5);
    game.Step(1.1);
    EXPECT_EQ(game.Prefs().GetFloat("daily_ads_revenue_key"), 0);
    EXPECT_EQ(game.Prefs().GetFloat("daily_iap_revenue"), 0);
}

}

}
