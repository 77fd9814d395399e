#pragma once

#include "framework/commands/AbstractWaiter.h"

namespace data {
class CommonGameConfig;
}

namespace modes {

class CasesParams;

/// The start-up step that switches the case mode on or off and loads its content.
class CasesLoader final : public framework::AbstractWaiter {
public:
    CasesLoader(const data::CommonGameConfig& config, CasesParams& params) : _config(config), _params(params) {}

    int Order() const override { return 13; }

private:
    void Execute() override;

    const data::CommonGameConfig& _config;
    CasesParams& _params;
};

}
