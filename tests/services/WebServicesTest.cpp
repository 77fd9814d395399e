/*
 * Runs the country lookup, the consent request, the monetisation value and the install report
 * against a local server. A table-driven suite puts each of the four through the same five kinds
 * of reply and checks tries, timeouts and pauses. The single tests after it look at request
 * bodies, the signature, decryption and what is remembered. Settings go in before the boot. The
 * log is both the signal that an exchange has ended and something to check, and some waits empty
 * it, so the order of checks matters.
 */
#include "contracts/IAnalyticsManager.h"
#include "services/ServicesFixture.h"
#include "services/geo/GeoData.h"

namespace services {

namespace {

class WebServicesTest : public ServicesFixture {
protected:
    WebServicesTest() { server.Answer("/geo", R"({"cc": "DE", "country": "Germany"})"); }

    void PrepareReport(const std::string& path = "/login")
    {
        // The report's address comes from the remote values, the other two from the service
        // settings. All have to be in place before the boot that reads them.
        game.SetRemote("custom_login_url", server.Url(path));
        game.SetService("backend/country_url", server.Url("/geo"));
        game.SetService("backend/secret_key", "0123456789abcdef0123456789abcdef");
        BootConsented();
    }

    // Does not boot, because the request goes out during the start and the caller may have more to
    // set.
    void PrepareValueRequest(const std::string& key = "sixteen-char-key")
    {
        game.SetService("acquisition/value_url", server.Url("/value"));
        game.SetService("acquisition/value_key", key);
    }

    // Joins the text by hand, which works as long as it needs no escaping in JSON; Base64 does
    // not. Being static, it can be used to initialise the members below.
    static std::string Sealed(const std::string& info)
    {
        return R"({"Status": true, "Data": {"info": ")" + info + "\"}}";
    }
    // Only sets the report going. The caller has to serve the server until the outcome is logged.
    void Report() { game.Get<contracts::IAnalyticsManager>().InitFirebaseWithAppsflyerID(); }

    // Made with `openssl enc -aes-128-cbc` from "0.0125" and from "plenty".
    const std::string sealedValue = Sealed("QUFBQUJCQkJDQ0NDRERERHewg0i+gC23/Gu22gqYius=");
    // Decrypts well but holds a word, so it passes the cipher and fails at the reading of the
    // number.
    const std::string sealedWord = Sealed("QUFBQUJCQkJDQ0NDRERERMCUNfgYU/tZHaV/RBrzV9Q=");
};

enum class Service { Country, Consent, Value, Report };
// The order has to match ReplyNames, which is indexed by the value. Endless sends an answer
// without end, Silence sends none.
enum class Reply { Good, Error, Garbage, Endless, Silence };

// Tries counts all requests including the first, the timeout applies to each single try, and the
// pause lies between a failed try and the next.
struct Exchange {
    Service Asked;
    const char* Name;
    int Tries;
    double TimeoutSeconds;
    double PauseSeconds;
};

constexpr Exchange Exchanges[] = {
    {Service::Country, "Country", 3, 3, 0},
    {Service::Consent, "Consent", 3, 3, 0},
    {Service::Value, "Value", 1, 10, 0},
    {Service::Report, "Report", 2, 5, 5},
};
constexpr std::array ReplyNames{"Good", "Error", "Garbage", "Endless", "Silence"};

class WebExchange : public WebServicesTest, public testing::WithParamInterface<std::tuple<Exchange, Reply>> {
protected:
    /// Every service is asked at the same path, and one answer suits them all.
    void Arrange()
    {
        auto good = ordered_json::parse(sealedValue);
        // Adds the keys of the other services to the sealed value, so one object answers country,
        // consent and value alike; each service picks out its own.
        good.update({{"cc", "DE"}, {"dialogType", "ccpa"}});
        if (reply == Reply::Endless)
            server.AnswerEndlessly(Path);
        else if (reply == Reply::Silence)
            server.StaySilent(Path);
        else
            server.Answer(Path, reply == Reply::Garbage ? "<html>" : good.dump(), reply == Reply::Error ? 500 : 200);
    }

    void Ask()
    {
        // Each service is woken in its own way. The report is sent by hand after a consented
        // start, the value during such a start. Country and consent use a plain Boot, as their end
        // is recognised by the dialog, which a consented player would not see.
        if (exchange.Asked == Service::Report) {
            PrepareReport(Path);
            Report();
        } else if (exchange.Asked == Service::Value) {
            PrepareValueRequest();
            BootConsented();
        } else {
            game.SetService(exchange.Asked == Service::Country ? "geolocation/url" : "consent/url", server.Url(Path));
            Boot();
        }
    }

    /// The start has gone on to the consent dialog, or the outcome is in the log.
    bool HasEnded()
    {
        // The dialog marks the end for country and consent, the log texts for report and value,
        // whether they went well or not.
        return game.Shows("consent/confirm") || game.Log.Contains("Login response") ||
               game.Log.Contains("ad_monetization_value") || game.Log.Contains("Error on get ad monetization value");
    }

    bool WasAccepted()
    {
        // Each service shows its success in another place. The report has just the log, so a
        // missing error counts as success; ask only after HasEnded is true.
        switch (exchange.Asked) {
        case Service::Country:
            return game.Get<GeoData>().InEu();
        case Service::Consent:
            return game.Prefs().GetString("DialogType") == "ccpa";
        case Service::Value:
            return !game.Events("ad_monetization_value", "appsflyer").empty();
        case Service::Report:
            break;
        }
        return !game.Log.Contains("Login response Error");
    }

    auto TriesMade()
    {
        // Counts by the start of the target, because the value request carries a query and the
        // report also asks for the country at another path.
        return std::ranges::count_if(server.Requests, [](const auto& seen) { return seen.Target.starts_with(Path); });
    }

    static constexpr auto Path = "/value";
    const Exchange exchange = std::get<0>(GetParam());
    const Reply reply = std::get<1>(GetParam());
};

TEST_P(WebExchange, EndsAfterItsTriesAndAcceptsOnlyAGoodAnswer)
{
    // The report's answer is only logged, so any text will do.
    const bool acceptable = reply == Reply::Good || (reply == Reply::Garbage && exchange.Asked == Service::Report);
    // A good answer ends the exchange at the first try; any other uses up all tries.
    const int tries = acceptable ? 1 : exchange.Tries;
    Arrange();
    Ask();
    for (int made = 1; made <= tries; ++made) {
        ServeUntil([&] { return TriesMade() >= made; });
        if (reply == Reply::Silence) {
            // Stops half a second short of the timeout, then goes 0.1 seconds past it. With 3
            // seconds that is 2.5 and then 3.1, so a timeout that is too short or too long shows
            // up.
            game.Step(exchange.TimeoutSeconds - 0.5);
            EXPECT_FALSE(HasEnded());
            game.Step(0.6);
        }
        if (made < tries && exchange.PauseSeconds > 0) {
            // Waits for the failed try to be logged before the pause is measured. It also empties
            // the log, so the next failure is not mistaken for this one.
            ServeUntilLogged("Answer ");
            game.Step(exchange.PauseSeconds + 0.1);
        }
    }
    ServeUntil([this] { return HasEnded(); });
    EXPECT_EQ(WasAccepted(), acceptable);
    // Compares for equality after the end, which also catches a try too many.
    EXPECT_EQ(TriesMade(), tries);
}

// Joins service and reply, as in "CountryGood". Test names have to be unique and made of letters,
// digits or underscores.
std::string CaseName(const testing::TestParamInfo<WebExchange::ParamType>& info)
{
    const auto& [exchange, reply] = info.param;
    return std::string(exchange.Name) + ReplyNames.at(static_cast<std::size_t>(reply));
}

INSTANTIATE_TEST_SUITE_P(, WebExchange,
                         testing::Combine(testing::ValuesIn(Exchanges),
                                          testing::Values(Reply::Good, Reply::Error, Reply::Garbage, Reply::Endless,
                                                          Reply::Silence)),
                         CaseName);

TEST_F(WebServicesTest, TheCountryLookupHoldsTheStartNineSecondsAtMostAndNotAtAllOffline)
{
    // Stores the consent first, so that in the next start only the lookup can hold things up.
    BootConsented();
    server.StaySilent("/silent");
    game.SetService("geolocation/url", server.Url("/silent"));
    Boot();
    // Three tries of 3 seconds make 9: at 8.9 the start still waits, at 9.5 it has gone on without
    // a country.
    game.Step(8.9);
    EXPECT_FALSE(loaded);
    game.Step(0.6);
    EXPECT_TRUE(loaded);

    game.SetService("geolocation/url", server.Url("/geo"));
    // Offline goes first, so an answer from the online pass cannot be what fills the data.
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
    // After 100 days, with another locale and country, the current fields change while the install
    // fields keep the values of the first report.
    game.Time.JumpDate(100);
    Report();
    ServeUntilLogged("Login response welcome");
    EXPECT_THAT(server.Requests.back().Body,
                testing::HasSubstr(R"("ChineseTraditional","current_region":"TW","install_region":"GB",)"
                                   R"("current_country":"Taiwan","install_country":"Germany")"));
    EXPECT_THAT(server.Requests.back().Body, testing::HasSubstr(R"("install_date":1741608000})"));
    EXPECT_EQ(game.Events("custom_login").size(), 2);
    // Each report sends a login event, but the install event belongs to the first alone.
    ASSERT_EQ(game.Events("bi_install").size(), 1);
    EXPECT_EQ(game.Events("bi_install")[0].at("fb_device_token"), "secret-token");
}

TEST_F(WebServicesTest, TheInstallReportIsTriedTwiceAndGivesUpOnBadInput)
{
    PrepareReport();
    Report();
    ServeUntil([this] { return game.Log.Contains("Answer "); });
    game.Step(4.9);
    // Two requests so far: the country lookup and the first try of the report. The second try
    // follows 5 seconds after the failure, so 4.9 is still too early and 5.1 is enough.
    EXPECT_EQ(server.Requests.size(), 2);
    game.Step(0.2);
    // Has to come before the next wait, which empties the log.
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
    // Both posts belong to the first report and its second try. The three later reports stop
    // before anything is posted.
    EXPECT_EQ(std::ranges::count(server.Requests, "POST", &support::LoopbackServer::Request::Method), 2);
}

TEST_F(WebServicesTest, TheMonetisationValueIsDecryptedAndSentOnce)
{
    server.Answer("/value", sealedValue);
    // Contains the two characters that would break a query string, so the target below shows them
    // escaped as %26 and %3D.
    game.SetService("stand_ins/conversion_data", R"({"media_source": "a&b=c"})");
    PrepareValueRequest();
    BootConsented();
    ServeUntilLogged("ad_monetization_value");
    EXPECT_EQ(server.Requests.at(0).Target,
              "/value?bundleId=org.pondrel.Pondrel&os=android&country=none&mediaSource=a%26b%3Dc");
    // The amount goes to AppsFlyer as text and to Amplitude as a number; Firebase gets no such
    // event.
    EXPECT_THAT(Journal("appsflyer"),
                testing::Contains(R"(ad_monetization_value {"af_revenue":"0.0125","eventCurrency":"USD"})"));
    EXPECT_THAT(Journal("amplitude"),
                testing::Contains(R"(ad_monetization_value {"af_revenue":0.0125,"eventCurrency":"USD"})"));
    EXPECT_THAT(game.Events("ad_monetization_value"), IsEmpty());
    // The mark is stored with the prefs, so that a later start can tell the value was already
    // sent.
    EXPECT_TRUE(ordered_json::parse(game.Prefs().GetString("AnalyticsData")).at("m_monetizationEventSent").get<bool>());
}

TEST_F(WebServicesTest, ABadMonetisationValueIsOnlyAWarning)
{
    const std::string key = "sixteen-char-key";
    const std::string failed = "Error on get ad monetization value";
    // Covers an unreadable answer, a refusal, missing data, a key of the wrong length and a wrong
    // key of the right length. The last row decrypts but is no number, so it has a warning of its
    // own.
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
    // The six rows above made six sessions and this boot is the seventh. With the first-run
    // setting on, the value is held back after the first session.
    EXPECT_TRUE(game.Log.Contains("will not be sent because session count is 7"));
}

}

}
