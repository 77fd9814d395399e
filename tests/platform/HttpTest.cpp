/*
 * Checks Http against a loopback server under virtual time, so that deadlines pass without
 * waiting. Send starts the Exchange coroutine in the scope and lets the server work until a
 * response is stored. The deadline test starts Exchange itself, since it must look before any
 * response has come.
 */
#include "platform/Http.h"

#include "platform/Scope.h"
#include "support/LoopbackServer.h"
#include "support/VirtualTime.h"

#include <gmock/gmock.h>

namespace platform {

namespace {

class HttpTest : public testing::Test {
protected:
    Routine Exchange(HttpRequest request) { response = co_await http.Send(request); }

    HttpResponse Send(HttpRequest request)
    {
        // An answer left from an earlier call would end the wait below at once.
        response.reset();
        scope.Run(Exchange(std::move(request)));
        server.ServeUntil(time, [this] { return response.has_value(); });
        return *response;
    }

    support::VirtualTime time;
    support::LoopbackServer server;
    Http http;
    std::optional<HttpResponse> response;
    // Declared last and so destroyed first: an exchange still running ends before the http and
    // response that it uses.
    Scope scope;
};

TEST_F(HttpTest, GetsAndPosts)
{
    server.Answer("/a", "ответ");
    EXPECT_EQ(Send({.Url = server.Url("/a?b=c")}).Body, "ответ");
    // Having a body is what turns the request into a POST.
    EXPECT_TRUE(Send({.Url = server.Url("/a"), .Body = "{}", .Headers = {{"X-Extra", "1"}}}).Succeeded());

    ASSERT_EQ(server.Requests.size(), 2);
    EXPECT_EQ(server.Requests[0].Method + server.Requests[0].Target, "GET/a?b=c");
    EXPECT_EQ(server.Requests[1].Method + server.Requests[1].Body, "POST{}");
    EXPECT_THAT(server.Requests[1].Head, testing::HasSubstr("Content-Type: application/json"));
    EXPECT_THAT(server.Requests[1].Head, testing::HasSubstr("X-Extra: 1"));
}

TEST_F(HttpTest, BadAddressesAndBadAnswersFail)
{
    server.AnswerEndlessly("/endless");
    server.AnswerWithoutHttp("/noise");
    EXPECT_EQ(Send({.Url = server.Url("/missing")}).Error, "HTTP status 404");
    EXPECT_EQ(Send({.Url = server.Url("/endless"), .MostBytes = 100'000}).Error, "The answer is too large");
    for (const auto& url : {server.Url("/noise"), std::string(), std::string("file:///etc/hostname")})
        EXPECT_FALSE(Send({.Url = url}).Succeeded()) << url;
}

TEST_F(HttpTest, SilenceEndsAtTheDeadlineUnlessCancelled)
{
    server.StaySilent("/");
    scope.Run(Exchange({.Url = server.Url("/"), .TimeoutSeconds = 2}));
    // 1.9 seconds falls short of the 2-second deadline, and the next step to 2.1 passes it.
    time.Step(1.9);
    EXPECT_FALSE(response);
    time.Step(0.2);
    EXPECT_EQ(std::exchange(response, {}).value().Error, "Request timeout");

    scope.Run(Exchange({.Url = server.Url("/"), .TimeoutSeconds = 2}));
    // A cancelled request stores nothing, not even the timeout error.
    scope.Clear();
    time.Step(3);
    EXPECT_FALSE(response);
}

}

}
