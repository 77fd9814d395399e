#pragma once

#include "platform/Routine.h"

#include <string>

class QNetworkAccessManager;

namespace platform {

struct HttpRequest {
    std::string Url;
    /// With a body the request is a POST, else a GET.
    std::optional<std::string> Body = {};
    std::string ContentType = "application/json";
    std::vector<std::pair<std::string, std::string>> Headers = {};
    /// For the whole exchange, on the game's clock.
    double TimeoutSeconds = 10;
    std::size_t MostBytes = 8 << 20;
};

struct HttpResponse {
    int Status = 0;
    std::string Body = {};
    /// Why it failed. Never holds the address, which may carry a key.
    std::string Error = {};

    bool Succeeded() const { return Error.empty(); }
};

class Http {
public:
    Http();
    ~Http();

    /// Never throws. An address that is empty or not http(s) fails without a wait.
    /// Cancelling the routine aborts the request.
    Task<HttpResponse> Send(HttpRequest request);

private:
    std::unique_ptr<QNetworkAccessManager> _network;
};

}
