#include "platform/Assets.h"
#include "platform/Gzip.h"
#include "platform/Json.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <map>

namespace platform {
namespace {

TEST(Assets, APathCannotLeaveThePackage)
{
    EXPECT_TRUE(assets::Exists("art/logo.svg"));
    EXPECT_FALSE(assets::Exists("art"));
    EXPECT_FALSE(assets::Exists("sounds/../art/logo.svg"));
    EXPECT_THROW(assets::ReadText("../qml/Pondrel/Framework/qmldir"), std::runtime_error);
}

TEST(Gzip, UnpacksOnlyWholeStreamsWithinTheLimit)
{
    const std::string bytes(81, '\1');
    const auto packed = gzip::Compress(bytes);
    EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b");
    EXPECT_EQ(gzip::Decompress(packed, 81), bytes);
    EXPECT_EQ(gzip::Decompress(packed, 80), std::nullopt);
    EXPECT_EQ(gzip::Decompress(packed.substr(0, packed.size() - 1), 81), std::nullopt);
}

TEST(Localization, FollowsTheSystemUntilALanguageIsChosen)
{
    const support::TestDevice device;
    PreferenceStore store(device.DataFolder() / "prefs.db");
    EXPECT_EQ(Localization("fr", store).CurrentLanguage(), "English");
    Localization russian("ru", store);
    EXPECT_EQ(russian.Text("common/yes"), "Да");

    russian.SetLanguage("English");

    EXPECT_EQ(Localization("ru", store).Text("common/yes"), "Yes");
}

TEST(Localization, EveryLanguageHasEveryTermOnceWithTheSamePlaceholders)
{
    const auto placeholdersByTerm = [](const Localization::Language& language) {
        std::map<std::string, qsizetype> terms;
        for (const auto& path : assets::List("locale/" + language.Code)) {
            const auto file = nlohmann::json::parse(assets::ReadText(path));
            for (const auto& [term, text] : file.items())
                EXPECT_TRUE(terms.emplace(term, QString::fromStdString(text).count("@@@")).second) << term;
        }
        return terms;
    };
    const auto english = placeholdersByTerm(Localization::Languages().front());
    for (const auto& language : Localization::Languages()) {
        std::vector<std::pair<std::string, qsizetype>> differences;
        std::ranges::set_symmetric_difference(english, placeholdersByTerm(language), std::back_inserter(differences));
        EXPECT_EQ(differences, decltype(differences)()) << language.Name;
    }
}

}
}
