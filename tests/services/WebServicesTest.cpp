#include "contracts/IAnalyticsManager.h"
#include "services/ServicesFixture.h"
#include "services/geo/GeoData.h"

namespace services {

namespace {

class WebServicesTest : public ServicesFixture {
protected:
    WebServicesTest() { server.Answer("/geo", R"({"cc": "DE", "country": "Germany"})"); }

    void PrepareReport()
    {
        game.SetRemote("custom_login_url", server.Url("/login"));
        game.SetService("backend/country_url", server.Url("/geo"));
        game.SetService("backend/secret_key", "0123456789abcdef0123456789abcdef");
        BootConsented();
    }

    void PrepareValueRequest(const std::string& key = "sixteen-char-key")
    {
        game.SetService("acquisition/value_url", server.Url("/value"));
        game.SetService("acquisition/value_key", key);
    }

    static std::string Sealed(const std::string& info)
    {
        return R"({"Status": true, "Data": {"info": ")" + info + "\"}}";
    }
    void Report() { game.Get<contracts::IAnalyticsManager>().InitFirebaseWithAppsflyerID(); }

    // Made with `openssl enc -aes-128-cbc` from "0.0125" and from "plenty".
    const std::string sealedValue = Sealed("QUFBQUJCQkJDQ0NDRERERHewg0i+gC23/Gu22gqYius=");
    const std::string sealedWord = Sealed("QUFBQUJCQkJDQ0NDRERERMCUNfgYU/tZHaV/RBrzV9Q=");
};

TEST_F(WebServicesTest, TheCountryLookupTriesThriceAndNeverHoldsTheStart)
{
    server.Answer("/garbage", "[]");
    server.AnswerEndlessly("/endless");
    for (const auto* path : {"/missing", "/garbage", "/endless"}) {
        server.Requests.clear();
        game.SetService("geolocation/url", server.Url(path));
        BootConsented();
        EXPECT_EQ(server.Requests.size(), 3) << path;
        EXPECT_EQ(game.Get<GeoData>().Country, "none") << path;
    }

    server.StaySilent("/silent");
    game.SetService("geolocation/url", server.Url("/silent"));
    Boot();
    game.Step(8.9);
    EXPECT_FALSE(loaded);
    game.Step(0.6);
    EXPECT_TRUE(loaded);

    game.SetService("geolocation/url", server.Url("/geo"));
    for (const bool online : {false, true}) {
        game.Device.Online = online;
        BootConsented();
        EXPECT_EQ(game.Get<GeoData>().IsInited, online);
        EXPECT_EQ(game.Get<GeoData>().InEu(), online);
    }
}

TEST_F(WebServicesTest, TheInstallReportIsSignedAndRemembersTheInstall)
{
    server.Answer("/login", "welcome");
    PrepareReport();
    Report();
    ServeUntilLogged("Login response welcome");
    // The signature is `md5sum` of the key followed by the inner object, so it changes with the version.
    EXPECT_EQ(server.Requests.back().Body,
              R"({"request_data":{"device_id":"test-device","ts":1741608000,"game_id":1,)"
              R"("application_id":"org.pondrel.Pondrel","version":"1.0.0","language":"English",)"
              R"("current_region":"GB","install_region":"GB","current_country":"Germany",)"
              R"("install_country":"Germany","firebase_id":"af-1","platform":"Android","install_date":1741608000},)"
              R"("sig":"3afd1348311c8b58c16c2ac55a00c010"})");

    server.Answer("/geo", R"({"country": "Taiwan"})");
    game.Device.Locale = "zh_TW";
    game.Time.JumpDate(100);
    Report();
    ServeUntilLogged("Login response welcome");
    EXPECT_THAT(server.Requests.back().Body,
                testing::HasSubstr(R"("ChineseTraditional","current_region":"TW","install_region":"GB",)"
                                   R"("current_country":"Taiwan","install_country":"Germany")"));
    EXPECT_THAT(server.Requests.back().Body, testing::HasSubstr(R"("install_date":1741608000})"));
    EXPECT_EQ(game.Events("custom_login").size(), 2);
    ASSERT_EQ(game.Events("bi_install").size(), 1);
    EXPECT_EQ(game.Events("bi_install")[0].at("fb_device_token"), "secret-token");
}

TEST_F(WebServicesTest, TheInstallReportIsTriedTwiceAndGivesUpOnBadInput)
{
    PrepareReport();
    Report();
    ServeUntil([this] { return game.Log.Contains("Answer "); });
    game.Step(4.9);
    EXPECT_EQ(server.Requests.size(), 2);
    game.Step(0.2);
    EXPECT_FALSE(game.Log.Contains("secret-token"));
    ServeUntilLogged("Login response Error while loading " + server.Url("/login") + " [HTTP status 404]");

    game.Prefs().SetString("install_date", "yesterday");
    Report();
    ServeUntilLogged("The install report is not sent");
    server.Answer("/geo", "<html>");
    Report();
    ServeUntilLogged("The install report is not sent");
    game.Device.Development = true;
    Report();
    ServeUntilLogged("needs a signing key");
    EXPECT_EQ(std::ranges::count(server.Requests, "POST", &support::LoopbackServer::Request::Method), 2);
}

TEST_F(WebServicesTest, TheMonetisationValueIsDecryptedAndSentOnce)
{
    server.Answer("/value", sealedValue);
    game.SetService("stand_ins/conversion_data", R"({"media_source": "a&b=c"})");
    PrepareValueRequest();
    BootConsented();
    ServeUntilLogged("ad_monetization_value");
    EXPECT_EQ(server.Requests.at(0).Target,
              "/value?bundleId=org.pondrel.Pondrel&os=android&country=none&mediaSource=a%26b%3Dc");
    EXPECT_THAT(Journal("appsflyer"),
                testing::Contains(R"(ad_monetization_value {"af_revenue":"0.0125","eventCurrency":"USD"})"));
    EXPECT_THAT(game.Events("ad_monetization_value"), IsEmpty());
    EXPECT_TRUE(ordered_json::parse(game.Prefs().GetString("AnalyticsData")).at("m_monetizationEventSent").get<bool>());
}

TEST_F(WebServicesTest, ABadMonetisationValueIsOnlyAWarning)
{
    const std::string key = "sixteen-char-key";
    const std::string failed = "Error on get ad monetization value";
    for (const auto& [answer, valueKey, warning] : std::vector<std::array<std::string, 3>>{
             {"<html>", key, failed},
             {R"({"Status": false})", key, failed},
             {R"({"Status": true})", key, failed},
             {sealedValue, "short", failed},
             {sealedValue, "the-wrong-key-16", failed},
             {sealedWord, key, "Error, can't parse monetization value plenty"},
         }) {
        SCOPED_TRACE(answer + valueKey);
        server.Answer("/value", answer);
        PrepareValueRequest(valueKey);
        BootConsented();
        ServeUntilLogged(warning);
    }
    EXPECT_THAT(game.Events("ad_monetization_value", "appsflyer"), IsEmpty());

    game.SetService("acquisition/monetizationEventFirstRun", true);
    BootConsented();
    EXPECT_TRUE(game.Log.Contains("will not be sent because session count is 7"));
}

}

}
