#pragma once

#include "platform/Event.h"

#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>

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

    Event<> LanguageChanged;

private:
    using Table = std::unordered_map<std::string, QString>;

    void SwitchTo(const Language& language);

    /// Read at its first use and kept for the process.
    static const Table& TermsOf(const Language& language);

    PreferenceStore& _store;
    const Language* _system;
    const Language* _current = nullptr;
};

}
