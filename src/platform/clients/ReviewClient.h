#pragma once

#include "platform/Routine.h"

#include <string>

namespace platform {

/// The store's in-app review. Each step answers with the name of its error, which is empty on success.
class IReviewClient {
public:
    virtual ~IReviewClient() = default;

    virtual Task<std::string> RequestReviewFlow() = 0;
    virtual Task<std::string> LaunchReviewFlow() = 0;
};

}
