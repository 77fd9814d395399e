/*
 * Looks up the game's texts by term and language, choosing plural forms by count. The languages
 * are a fixed list whose entries are passed around as pointers, and each one's term table is
 * loaded from the assets at its first use. Text and Counted search the wanted language, then
 * English, and log a term that neither has. SetLanguage and Reload both end in SwitchTo, which
 * tells the listeners of a change.
 */
#include "platform/Localization.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace platform {

namespace {

constexpr auto LanguageKey = "Language";

using Language = Localization::Language;

const Language& English()
{
    return Localization::Languages().front();
}

/// The text with the number in place of its first "@@@", if it has one.
QString WithNumber(QString text, const QString& number)
{
    if (const auto at = text.indexOf(u"@@@"); at >= 0)
        text.replace(at, 3, number);
    return text;
}

// Searches by Name or Code, whichever `member` points to. The result points into the static list,
// so it stays valid for the whole process.
const Language* Find(std::string Language::*member, std::string_view value, const Language* fallback)
{
    const auto found = std::ranges::find(Localization::Languages(), value, member);
    return found != Localization::Languages().end() ? &*found : fallback;
}

}

// `_store` and `_system` must be set before Reload, which reads both.
Localization::Localization(std::string_view systemLanguageCode, PreferenceStore& store)
    : _store(store), _system(Find(&Language::Code, systemLanguageCode, &English()))
{
    Reload();
}

const std::vector<Language>& Localization::Languages()
{
    // English has to stay first, since English() takes the front. The name is what the preferences
    // store, so renaming a language would lose its players' choice; the code also selects the
    // plural rule.
    static const std::vector<Language> languages{{"English", "en", "English"}, {"Russian", "ru", "Русский"}};
    return languages;
}

void Localization::SetLanguage(std::string_view name)
{
    const auto* language = Find(&Language::Name, name, nullptr);
    if (!language)
        return;
    // The choice is stored and flushed before the listeners hear of the change.
    _store.SetString(LanguageKey, language->Name);
    _store.Flush();
    SwitchTo(*language);
}

void Localization::Reload()
{
    // A stored name that is not in the list gives way to the system's language.
    SwitchTo(*Find(&Language::Name, _store.GetString(LanguageKey, ""), _system));
}

void Localization::SwitchTo(const Language& language)
{
    // Comparing addresses is enough, as both point into the one static list. Choosing the current
    // language again raises nothing.
    if (std::exchange(_current, &language) != &language)
        LanguageChanged.Raise();
}

QString Localization::Text(std::string_view term, std::string_view language) const
{
    const std::string key(term);
    // An unknown language name becomes English, which is then simply searched twice.
    for (const auto* source : {Find(&Language::Name, language, &English()), &English()}) {
        const auto& terms = TermsOf(*source);
        if (const auto found = terms.Texts.find(key); found != terms.Texts.end())
            return found->second;
        // Read without a count, a counted term reads as for many, as a label of the number beside it would.
        if (const auto found = terms.Counted.find(key); found != terms.Counted.end()) {
            // The last form is the one for many: "other" in English, "many" in Russian.
            if (const auto form = found->second.find(PluralForms(source->Code).back()); form != found->second.end())
                return form->second;
        }
    }
    Log::Warning("There is no term \"{}\"", term);
    return {};
}

bool Localization::HasTerm(std::string_view term) const
{
    const auto& terms = TermsOf(English());
    const std::string key(term);
    return terms.Texts.contains(key) || terms.Counted.contains(key);
}

QString Localization::Counted(std::string_view term, long long count, std::string_view language) const
{
    const std::string key(term);
    const auto number = QString::number(count);
    for (const auto* source : {Find(&Language::Name, language, &English()), &English()}) {
        const auto& terms = TermsOf(*source);
        if (const auto found = terms.Counted.find(key); found != terms.Counted.end()) {
            // The form follows the language of the table being searched. For 2, a Russian table is
            // asked for "few", but the English fallback for "other".
            if (const auto form = found->second.find(PluralForm(source->Code, count)); form != found->second.end())
                return WithNumber(form->second, number);
        }
    }
    // Better a number that disagrees with its noun than a missing number.
    Log::Warning("The term \"{}\" has no form for {}", term, count);
    // Text also finds plain terms, so one with "@@@" still gets its number. A term found nowhere
    // logs a second warning and gives an empty text.
    return WithNumber(Text(term, language), number);
}

const std::vector<std::string>& Localization::PluralForms(std::string_view languageCode)
{
    static const std::vector<std::string> english{"one", "other"};
    // PluralForm picks from these by position and Text takes the last, so the order matters.
    static const std::vector<std::string> russian{"one", "few", "many"};
    return languageCode == "ru" ? russian : english;
}

const std::string& Localization::PluralForm(std::string_view languageCode, long long count)
{
    const auto& forms = PluralForms(languageCode);
    // Takes the magnitude in unsigned arithmetic, because negating the lowest long long would
    // overflow. -1 reads like 1.
    const auto n = count < 0 ? 0ULL - static_cast<unsigned long long>(count) : static_cast<unsigned long long>(count);
    if (languageCode != "ru")
        return forms[n == 1 ? 0 : 1];
    // 1, 21, 101 take the first form and 2 to 4, 22 to 24 the second, but 11 to 14 the third, as do the rest.
    if (n % 100 >= 11 && n % 100 <= 14)
        return forms[2];
    // Past the teens the last digit decides: 121 takes "one" and 122 "few", while 112 was caught
    // above and takes "many".
    if (n % 10 == 1)
        return forms[0];
    return forms[n % 10 >= 2 && n % 10 <= 4 ? 1 : 2];
}

const Localization::Table& Localization::TermsOf(const Language& language)
{
    static std::unordered_map<std::string, Table> tables;
    // References to an entry stay valid when other languages are added later, so callers may hold
    // on to a table.
    const auto [entry, isNew] = tables.try_emplace(language.Code);
    if (isNew) {
        for (const auto& path : assets::List("locale/" + language.Code)) {
            const auto terms = QJsonDocument::fromJson(QByteArray::fromStdString(assets::ReadText(path))).object();
            for (auto term = terms.begin(); term != terms.end(); ++term) {
                if (!term.value().isObject()) {
                    // emplace keeps what is there, so when two files give the same term, the first
                    // one listed wins.
                    entry->second.Texts.emplace(term.key().toStdString(), term.value().toString());
                    continue;
                }
                // Forms of one counted term may be spread over several files; they are merged
                // here.
                auto& forms = entry->second.Counted[term.key().toStdString()];
                const auto given = term.value().toObject();
                for (auto form = given.begin(); form != given.end(); ++form)
                    forms.emplace(form.key().toStdString(), form.value().toString());
            }
        }
    }
    return entry->second;
}

}
