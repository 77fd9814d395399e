#pragma once

#include "platform/Event.h"

#include <QString>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class PreferenceStore;

/// The game's texts by term. Languages go by their English names.
class Localization {
public:
    struct Language {
        std::string Name;
        std::string Code;  ///< Names its folder under `content/locale`.
        QString NativeName;
    };

    /// Starts in the language last chosen, else in the system's, else in English.
    Localization(std::string_view systemLanguageCode, PreferenceStore& store);

    static const std::vector<Language>& Languages();

    const std::string& CurrentLanguage() const { return _current->Name; }
    const std::string& CurrentLanguageCode() const { return _current->Code; }
    /// Switches and remembers the choice. An unknown language is ignored.
    void SetLanguage(std::string_view name);
    /// Decides again as at the start, for when the choice may have been deleted.
    void Reload();

    /// A term that the language lacks reads in English; one that nobody has is logged and reads as empty.
    QString Text(std::string_view term) const { return Text(term, CurrentLanguage()); }
    QString Text(std::string_view term, std::string_view language) const;
    bool HasTerm(std::string_view term) const;

    /// A counted term has a form for each of its language's plural forms, and the one that `count` takes is given
    /// with the number in place of its first "@@@". A form without one is a noun for a number drawn beside it.
    QString Counted(std::string_view term, long long count) const { return Counted(term, count, CurrentLanguage()); }
    QString Counted(std::string_view term, long long count, std::string_view language) const;

    /// The plural forms that a language's counted terms have, such as "one" and "other".
    static const std::vector<std::string>& PluralForms(std::string_view languageCode);
    /// The one of them that a count takes.
    static const std::string& PluralForm(std::string_view languageCode, long long count);

    Event<> LanguageChanged;

private:
    using Forms = std::map<std::string, QString, std::less<>>;
    struct Table {
        std::unordered_map<std::string, QString> Texts;
        std::unordered_map<std::string, Forms> Counted;
    };

    void SwitchTo(const Language& language);

    /// Read at its first use and kept for the process.
    static const Table& TermsOf(const Language& language);

    PreferenceStore& _store;
    const Language* _system;
    const Language* _current = nullptr;
};

}
