/*
 * Signs the install report and turns a locale into the backend's language name. The signature is
 * an MD5 hash over the key and the report's JSON text.
 */
#include "services/backend/LoginData.h"

#include "platform/Json.h"
#include "platform/OrderedMap.h"

#include <QCryptographicHash>

namespace services {

LoginData::LoginData(LoginParams parameters, const std::string& signingKey) : RequestData(std::move(parameters))
{
    // The key stands directly before the JSON, with no separator. The text is made from the
    // member, because `parameters` has already been moved from.
    const auto text = QByteArray::fromStdString(signingKey + platform::json::Write(RequestData));
    Signature = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex().toStdString();
}

// The whole locale is looked up first, then the part before the underscore. So "zh_TW" gives
// "ChineseTraditional" by its own entry, "en_GB" falls back to "en" and gives "English", and a
// language not listed gives "Unknown". Without an underscore both lookups use the same text.
std::string SystemLanguageName(const std::string& localeName)
{
    // clang-format off
    static const platform::OrderedMap<std::string, std::string> Names{
        {"af", "Afrikaans"}, {"ar", "Arabic"}, {"eu", "Basque"}, {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"}, {"zh", "Chinese"}, {"cs", "Czech"}, {"da", "Danish"}, {"nl", "Dutch"}, {"en", "English"},
        {"et", "Estonian"}, {"fo", "Faroese"}, {"fi", "Finnish"}, {"fr", "French"}, {"de", "German"}, {"el", "Greek"},
        {"he", "Hebrew"}, {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"}, {"lv", "Latvian"}, {"lt", "Lithuanian"}, {"no", "Norwegian"},
        {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"pl", "Polish"}, {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"}, {"es", "Spanish"}, {"sv", "Swedish"}, {"th", "Thai"}, {"tr", "Turkish"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh_CN", "ChineseSimplified"}, {"zh_SG", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"}, {"zh_MO", "ChineseTraditional"}};
    // clang-format on
    return Names.value_or(localeName, Names.value_or(localeName.substr(0, localeName.find('_')), "Unknown"));
}

}
