#pragma once

#include "platform/clients/ReviewClient.h"
#include "shell/prompts/ExternalLinks.h"

namespace shell {

/// A desktop has no in-app review, so the game's store page stands in for it.
class StorePageReview final : public platform::IReviewClient {
public:
    explicit StorePageReview(ExternalLinks& links) : _links(links) {}

    platform::Task<std::string> RequestReviewFlow() override
    {
        if (!_links.StorePage().empty())
            co_return std::string();
        // The player has just pressed to rate.
        _links.TellUnavailable();
        co_return std::string("StoreNotFound");
    }

    platform::Task<std::string> LaunchReviewFlow() override
    {
        co_return std::string(_links.OpenOrTell(_links.StorePage()) ? "" : "ErrorLaunchingFlow");
    }

private:
    ExternalLinks& _links;
};

}
