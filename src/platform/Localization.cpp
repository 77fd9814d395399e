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

const Language* Find(std::string Language::*member, std::string_view value, const Language* fallback)
{
    const auto found = std::ranges::find(Localization::Languages(), value, member);
    return found != Localization::Languages().end() ? &*found : fallback;
}

}

Localization::Localization(std::string_view systemLanguageCode, PreferenceStore& store)
    : _store(store), _system(Find(&Language::Code, systemLanguageCode, &English()))
{
    Reload();
}

const std::vector<Language>& Localization::Languages()
{
    static const std::vector<Language> languages{{"English", "en", "English"}, {"Russian", "ru", "Русский"}};
    return languages;
}

void Localization::SetLanguage(std::string_view name)
{
    const auto* language = Find(&Language::Name, name, nullptr);
    if (!language)
        return;
    _store.SetString(LanguageKey, language->Name);
    _store.Flush();
    SwitchTo(*language);
}

void Localization::Reload()
{
    SwitchTo(*Find(&Language::Name, _store.GetString(LanguageKey, ""), _system));
}

void Localization::SwitchTo(const Language& language)
{
    if (std::exchange(_current, &language) != &language)
        LanguageChanged.Raise();
}

QString Localization::Text(std::string_view term, std::string_view language) const
{
    const std::string key(term);
    for (const auto* source : {Find(&Language::Name, language, &English()), &English()}) {
        const auto& terms = TermsOf(*source);
        if (const auto found = terms.find(key); found != terms.end())
            return found->second;
    }
    Log::Warning("There is no term \"{}\"", term);
    return {};
}

bool Localization::HasTerm(std::string_view term) const
{
    return TermsOf(English()).contains(std::string(term));
}

const Localization::Table& Localization::TermsOf(const Language& language)
{
    static std::unordered_map<std::string, Table> tables;
    const auto [entry, isNew] = tables.try_emplace(language.Code);
    if (isNew) {
        for (const auto& path : assets::List("locale/" + language.Code)) {
            const auto terms = QJsonDocument::fromJson(QByteArray::fromStdString(assets::ReadText(path))).object();
            for (auto term = terms.begin(); term != terms.end(); ++term)
                entry->second.emplace(term.key().toStdString(), term.value().toString());
        }
    }
    return entry->second;
}

}
