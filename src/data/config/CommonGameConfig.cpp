/*
 * Interprets the two settings whose raw text is not usable as it stands.
 */
#include "data/config/CommonGameConfig.h"

#include "data/config/ConfigText.h"
#include "platform/Localization.h"

namespace data {

using namespace platform;

CommonGameConfig::CommonGameConfig(Lazy<IRemoteValues> remote, const Localization& localization)
    : _remote(remote), _localization(localization)
{}

contracts::BannerPosition CommonGameConfig::BannerPosition() const
{
    using enum contracts::BannerPosition;
    // Either the word, as in " top ", or the enumerator's number selects Top; any other text, even
    // an empty one, means Bottom.
    const auto text = _bannerPosition();
    return EqualIgnoringCase(config_text::Trim(text), "Top") || config_text::ToInt(text) == static_cast<int>(Top)
               ? Top
               : Bottom;
}

bool CommonGameConfig::RandomLevelMode() const
{
    // An empty list counts as not yet read, so the setting is parsed again at the next call.
    if (_languagesRandomLevelMode.empty())
        _languagesRandomLevelMode = _randomLevelMode.Read<std::vector<std::string>>();
    return std::ranges::count(_languagesRandomLevelMode, _localization.CurrentLanguage()) > 0;
}

}
