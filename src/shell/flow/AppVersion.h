#pragma once

#include <compare>
#include <string_view>
#include <vector>

namespace shell {

/// Two to four numbers with dots between. A missing part is lower than 0, so 1.2 comes before 1.2.0.
class AppVersion {
public:
    /// Throws for any other text.
    explicit AppVersion(std::string_view text);

    auto operator<=>(const AppVersion&) const = default;

private:
    std::vector<int> _parts;
};

}
