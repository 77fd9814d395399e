/*
 * Checks what the program reads from its package: asset paths, gzip streams and language texts.
 * The locale checks take their data from the JSON files themselves, found through assets::List, so
 * a new term comes under test without a change here. CountedTerms gathers the counted terms from
 * the locale files and from the source tree, and the last test takes that set through the forms of
 * each language.
 */
#include "platform/Assets.h"
#include "platform/Gzip.h"
#include "platform/Json.h"
#include "platform/Localization.h"
#include "platform/PreferenceStore.h"
#include "support/TestDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace platform {
namespace {

TEST(Assets, APathCannotLeaveThePackage)
{
    EXPECT_TRUE(assets::Exists("art/logo.svg"));
    EXPECT_FALSE(assets::Exists("art"));
    // The path would resolve to art/logo.svg, which exists, so it is refused for its ".." and not
    // for a missing target.
    EXPECT_FALSE(assets::Exists("sounds/../art/logo.svg"));
    EXPECT_THROW(assets::ReadText("../qml/Pondrel/Framework/qmldir"), std::runtime_error);
}

TEST(Gzip, UnpacksOnlyWholeStreamsWithinTheLimit)
{
    const std::string bytes(81, '\1');
    const auto packed = gzip::Compress(bytes);
    EXPECT_EQ(packed.substr(0, 2), "\x1f\x8b");
    // The limit is inclusive: 81 bytes fit a limit of 81, while a limit of 80 yields nullopt and
    // not the first 80 bytes.
    EXPECT_EQ(gzip::Decompress(packed, 81), bytes);
    EXPECT_EQ(gzip::Decompress(packed, 80), std::nullopt);
    // The lost byte belongs to the trailer that closes a gzip stream, so the packed data itself is
    // still whole. The result is refused all the same.
    EXPECT_EQ(gzip::Decompress(packed.substr(0, packed.size() - 1), 81), std::nullopt);
}

TEST(Localization, FollowsTheSystemUntilALanguageIsChosen)
{
    const support::TestDevice device;
    PreferenceStore store(device.DataFolder() / "prefs.db");
    EXPECT_EQ(Localization("fr", store).CurrentLanguage(), "English");
    Localization russian("ru", store);
    EXPECT_EQ(russian.Text("common/yes"), "Да");

    // The choice goes into the store, so a second Localization on the same store starts in English
    // although its system language is still Russian.
    russian.SetLanguage("English");

    EXPECT_EQ(Localization("ru", store).Text("common/yes"), "Yes");
}

TEST(Localization, EveryLanguageHasEveryTermOnceWithTheSamePlaceholders)
{
    const auto placeholdersByTerm = [](const Localization::Language& language) {
        std::map<std::string, qsizetype> terms;
        for (const auto& path : assets::List("locale/" + language.Code)) {
            const auto file = nlohmann::json::parse(assets::ReadText(path));
            for (const auto& [term, text] : file.items()) {
                // Each form of a counted term has as many as the others, which the next test checks.
                const auto& sample = text.is_object() ? text.begin().value() : text;
                // emplace refuses a term that another file of this language has already given, so
                // second is false for a term in two files.
                EXPECT_TRUE(terms.emplace(term, QString::fromStdString(sample).count("@@@")).second) << term;
            }
        }
        return terms;
    };
    const auto english = placeholdersByTerm(Localization::Languages().front());
    for (const auto& language : Localization::Languages()) {
        std::vector<std::pair<std::string, qsizetype>> differences;
        // The algorithm needs sorted input, which the maps give by iterating in key order. A term
        // with one placeholder in English and two elsewhere turns up twice, once from each side.
        std::ranges::set_symmetric_difference(english, placeholdersByTerm(language), std::back_inserter(differences));
        EXPECT_EQ(differences, decltype(differences)()) << language.Name;
    }
}

/// Terms that have forms in some language, and terms that the code counts by name.
std::set<std::string> CountedTerms()
{
    std::set<std::string> terms;
    for (const auto& language : Localization::Languages()) {
        for (const auto& path : assets::List("locale/" + language.Code)) {
            const auto file = nlohmann::json::parse(assets::ReadText(path));
            for (const auto& [term, text] : file.items()) {
                if (text.is_object())
                    terms.insert(term);
            }
        }
    }
    // Catches the literal first argument of a call: Counted("main_menu/locked", n) yields
    // main_menu/locked. A name passed in a variable is not seen here.
    const std::regex call(R"re([Cc]ounted\("([^"]+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PONDREL_SOURCE_DIR)) {
        const auto extension = entry.path().extension();
        if (extension != ".qml" && extension != ".cpp" && extension != ".h")
            continue;
        std::ifstream file(entry.path());
        const std::string code{std::istreambuf_iterator<char>(file), {}};
        for (auto found = std::sregex_iterator(code.begin(), code.end(), call); found != std::sregex_iterator();
             ++found) {
            // A name that the code completes, such as "amount/" + booster, is found by its forms.
            if (const auto term = (*found)[1].str(); !term.ends_with('/'))
                terms.insert(term);
        }
    }
    return terms;
}

TEST(Localization, EveryCountedTermAgreesWithItsNumberInEveryLanguage)
{
    const support::TestDevice device;
    PreferenceStore store(device.DataFolder() / "prefs.db");
    const Localization texts("en", store);
    // The counts part the last digit from the teens: in Russian 21 takes one and 22 few, yet 11
    // takes many.
    const std::map<std::string, std::map<long long, std::string>> expected{
        {"en",
         {{0, "other"},
          {1, "one"},
          {2, "other"},
          {5, "other"},
          {11, "other"},
          {21, "other"},
          {22, "other"},
          {25, "other"}}},
        {"ru",
         {{0, "many"}, {1, "one"}, {2, "few"}, {5, "many"}, {11, "many"}, {21, "one"}, {22, "few"}, {25, "many"}}}};
    const auto terms = CountedTerms();
    // The loops below check just what was collected, so a scan that found nothing would pass
    // without these two.
    EXPECT_TRUE(terms.contains("amount/coins") && terms.contains("main_menu/locked"));

    for (const auto& language : Localization::Languages()) {
        std::map<std::string, nlohmann::json> forms;
        for (const auto& path : assets::List("locale/" + language.Code)) {
            const auto file = nlohmann::json::parse(assets::ReadText(path));
            for (const auto& [term, text] : file.items())
                forms[term] = text;
        }
        for (const auto& term : terms) {
            SCOPED_TRACE(language.Code + " " + term);
            // A term missing from this language is added here as null, so it fails the is_object
            // check like a term without forms.
            const auto& given = forms[term];
            ASSERT_TRUE(given.is_object());
            std::vector<std::string> names;
            for (const auto& [name, form] : given.items())
                names.push_back(name);
            auto needed = Localization::PluralForms(language.Code);
            std::ranges::sort(names);
            std::ranges::sort(needed);
            ASSERT_EQ(names, needed);

            const bool numbered = QString::fromStdString(given.begin().value()).contains("@@@");
            for (const auto& [count, form] : expected.at(language.Code)) {
                EXPECT_EQ(Localization::PluralForm(language.Code, count), form) << count;
                auto text = QString::fromStdString(given.at(form));
                ASSERT_FALSE(text.isEmpty());
                EXPECT_EQ(text.contains("@@@"), numbered) << form;
                // Replaces the first mark alone, so a further @@@ in the text must still stand in
                // what Counted returns.
                if (numbered)
                    text.replace(text.indexOf("@@@"), 3, QString::number(count));
                EXPECT_EQ(texts.Counted(term, count, language.Name), text) << count;
            }
        }
    }

    EXPECT_EQ(texts.Counted("amount/coins", 1, "Russian"), "монета");
    EXPECT_EQ(texts.Counted("amount/coins", 3, "Russian"), "монеты");
    EXPECT_EQ(texts.Counted("amount/coins", 111, "Russian"), "монет");
    EXPECT_EQ(texts.Counted("amount/coins", 1, "English"), "coin");
    EXPECT_EQ(texts.Counted("events/locked", 21, "Russian"), "Решите 21 лёгкую задачу, чтобы открыть первую тайну.");
    EXPECT_EQ(texts.Counted("events/locked", 1, "English"), "Solve 1 Easy puzzle to open your first mystery.");
}

}
}
