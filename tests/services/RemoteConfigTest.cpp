/*
 * Checks how the start copes with a slow or failing Firebase client, and how remote values,
 * waiting events and the test group behave from one start to the next. A client with settable
 * troubles replaces the local one through the fixture's install hook. The tests then compare the
 * elapsed game time, the value that reached a config object, the log and the journals. Values
 * fetched by an earlier start are kept on the device, and several expectations build on that.
 */
#include "data/config/CommonGameConfig.h"
#include "platform/Http.h"
#include "platform/ServiceSettings.h"
#include "platform/clients/AnalyticsJournal.h"
#include "platform/clients/LocalFirebaseClient.h"
#include "services/ServicesFixture.h"
#include "services/analytics/IAnalytics.h"
#include "services/remoteconfig/CustomFirebaseIntegration.h"
#include "services/remoteconfig/FirebaseManager.h"

namespace services {

namespace {

using namespace platform;

// The defaults describe a service without trouble, so a case names just what goes wrong.
struct Trouble {
    double CheckSeconds = 0;
    std::string Status = IFirebaseClient::Available;
    bool HasApp = true;
    bool SendsToken = true;
    double FetchSeconds = 0;
};

class TroubledClient final : public LocalFirebaseClient {
public:
    using LocalFirebaseClient::LocalFirebaseClient;

    Task<std::string> CheckAndFixDependencies() override
    {
        co_await Seconds(Has.CheckSeconds);
        co_return Has.Status;
    }

    void OpenDefaultApp() override
    {
        // The missing application shows as an exception. A missing token shows as silence: the
        // base call is left out and nothing is reported.
        if (!Has.HasApp)
            throw std::runtime_error("No application");
        if (Has.SendsToken)
            LocalFirebaseClient::OpenDefaultApp();
    }

    Task<bool> Fetch() override
    {
        // The delay comes before the real fetch, so a fetch that outlasts the step's limit brings
        // no values in time.
        co_await Seconds(Has.FetchSeconds);
        co_return co_await LocalFirebaseClient::Fetch();
    }

    Trouble Has;
};

struct Tuning final : data::RemoteConfig {
    // Ties the remote key "pace" to the field. The field keeps its 1 when no remote value is
    // applied, which tells the cases apart.
    Tuning() { Mark("pace", Pace); }

    int Pace = 1;
};

class RemoteConfigTest : public ServicesFixture {
protected:
    // Starts twice. The first start, with whatever alsoInstall holds on entry, fetches and keeps
    // the remote values; the second one meets the trouble. The trouble is captured by value
    // because the hook outlives this call and runs at each later start.
    void BootWith(const Trouble& trouble)
    {
        BootConsented();
        alsoInstall = [trouble](Container& container) {
            container.Bind<Tuning>().As<data::RemoteConfig>();
            container.Bind<TroubledClient>().As<IFirebaseClient, IRemoteValues>();
            // The trouble is set while installing, before any start-up step can use the client.
            // This relies on the container handing out the same instance later.
            container.Resolve<TroubledClient>().Has = trouble;
        };
        Boot();
        ClearJournals();
    }

    std::string Value(const std::string& key) { return game.Get<FirebaseManager>().GetConfig(key); }
};

TEST_F(RemoteConfigTest, TheStepEndsWhateverTheServiceDoes)
{
    struct Case {
        Trouble Has;
        double Seconds;
        int Pace;
        std::string Logged;
        double Limit = 10;
    };
    game.SetRemote("pace", 7);
    for (const auto& [trouble, seconds, pace, logged, limit] : {
             // The expected pace shows how far the client got. In the first case the step gives up
             // after its limit of 1 second although the fetch takes 99, yet pace is 7, from the
             // values kept by the start before. With unresolved dependencies or no application the
             // kept values are not reached and pace stays 1.
             Case{{.SendsToken = false, .FetchSeconds = 99}, 1, 7, "[remote_config_issue]: ", 1},
             Case{{.FetchSeconds = 2}, 2, 7, "FirebaseMessaging device token: ***"},
             Case{{.SendsToken = false, .FetchSeconds = 5}, 5, 7, "Get firebase device token timeout"},
             Case{{.FetchSeconds = 99}, 10, 7, "[remote_config_issue]: "},
             Case{{.Status = "UnavailableOther"},
                  10,
                  1,
                  "Could not resolve all Firebase dependencies: UnavailableOther"},
             Case{{.HasApp = false}, 0, 1, "Error occured while try get FirebaseApp"},
         }) {
        SCOPED_TRACE(logged);
        game.SetService("remote_config/wait_seconds", limit);
        // Takes away the trouble of the previous case, so that the first start inside BootWith can
        // fetch normally.
        alsoInstall = [](Container&) {};
        game.Log.Messages.clear();
        BootWith(trouble);
        const double start = game.Time.Elapsed();
        game.WaitUntil([this] { return loaded; }, "the end of the start");
        // The tolerance is narrow enough to tell the limits of 1, 2, 5 and 10 seconds apart.
        EXPECT_NEAR(game.Time.Elapsed() - start, seconds, 0.4);
        EXPECT_EQ(game.Get<Tuning>().Pace, pace);
        EXPECT_TRUE(game.Log.Contains(logged));
        EXPECT_FALSE(game.Log.Contains("secret-token"));
    }
}

TEST_F(RemoteConfigTest, EventsWaitForTheClientUnlessSharingIsRefusedMeanwhile)
{
    BootWith({.CheckSeconds = 1});
    auto& hub = game.Get<IAnalytics>();
    hub.CustomEvent("lost", {}, AnalyticsType::Firebase, false);
    // The client is still busy with its check of 1 second, so "lost" is waiting. Refusing drops
    // what waits, and allowing again does not bring it back.
    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    for (const auto* name : {"first", "second"})
        hub.CustomEvent(name, {}, AnalyticsType::Firebase, false);
    EXPECT_THAT(Names("firebase"), IsEmpty());
    // Goes past the check of 1 second; the waiting events then leave in the order they came.
    game.Step(1.5);
    EXPECT_THAT(Names("firebase"), ElementsAre("first", "second"));
}

TEST_F(RemoteConfigTest, ActivatedValuesHoldUntilAFetchReplacesThem)
{
    server.Answer("/values", R"({"inter_timeout": 45, "shape": {"b": true, "a": "x"}})");
    game.Options.RemoteConfigUrl = server.Url("/values");
    BootConsented();
    EXPECT_EQ(game.Get<data::CommonGameConfig>().InterstitialTimeout(), 45);

    // A list is valid JSON but not a set of named values. The fetch counts as failed and the
    // values of the last good one stay, with their keys in the order received.
    server.Answer("/values", "[1, 2]");
    BootConsented();
    EXPECT_FALSE(game.Get<FirebaseManager>().IsFetched());
    EXPECT_EQ(Value("shape"), R"({"b":true,"a":"x"})");

    game.Options.RemoteConfigUrl.clear();
    // This fetch succeeds without "shape", and the key is gone: a fetch replaces the whole set and
    // does not merge into it.
    BootConsented();
    EXPECT_TRUE(game.Get<FirebaseManager>().IsFetched());
    EXPECT_EQ(Value("shape"), "");
}

TEST_F(RemoteConfigTest, TheGroupGoesToAmplitudeAtEveryFetchAndToFirebaseOnce)
{
    game.SetRemote("group_id", "B");
    for (int start = 0; start < 2; ++start) {
        BootConsented();
        LoadSave();
        game.Get<ICustomFirebaseIntegration>().TryGetAbSegmentInfo();
    }
    // Both starts report the group to Amplitude, while the Firebase journal holds the event from
    // one of them.
    EXPECT_EQ(game.Events("ab_segment", "amplitude").size(), 2);
    EXPECT_THAT(game.Events("ab_segment"), ElementsAre(ordered_json{{"segment_name", "B"}}));
}

}

}
