/*
 * Turns locale texts into a SystemLanguage. DeviceLanguageFromEnvironment passes a variable's
 * value to LanguageFromLocale, which tries language names first and then reduces the text to its
 * language code. Unknown links the two: the parser returns it for a text it cannot place, and the
 * caller then moves on to the next variable, ending at English.
 */
#include "core/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Quillon {
namespace {
// Takes each char as unsigned, since std::tolower is undefined for negative values, which
// non-ASCII bytes can be.
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
} // namespace

SystemLanguage LanguageFromLocale(std::string_view locale) {
    if (auto byName = EnumFromName<SystemLanguage>(locale)) return *byName;
    std::string l = Lower(locale);
    // LANGUAGE may list several, "de:en"; the first one counts.
    if (const size_t colon = l.find(':'); colon != std::string::npos) l = l.substr(0, colon);
    // The plain C locale names no language: C, POSIX and C.UTF-8 all give Unknown. rfind at
    // position 0 tests only the start of the text.
    if (l.empty() || l == "c" || l == "posix" || l.rfind("c.", 0) == 0) return SystemLanguage::Unknown;
    // de_DE.UTF-8, by now in lower case, is cut at the underscore to de. Without a separator
    // find_first_of gives npos, and min then keeps the whole text.
    const std::string lang = l.substr(0, std::min(l.find_first_of("_-.@"), l.size()));
    if (lang == "zh") {
        // Looks through the whole text, as the region or script follows the code: zh_TW and
        // zh-Hant give traditional, zh_CN and a bare zh simplified.
        const bool traditional = l.find("tw") != std::string::npos || l.find("hk") != std::string::npos ||
                                 l.find("mo") != std::string::npos || l.find("hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    static const struct {
        const char* code;
        SystemLanguage language;
    } codes[] = {{"af", SystemLanguage::Afrikaans},     {"ar", SystemLanguage::Arabic},
                 {"eu", SystemLanguage::Basque},        {"be", SystemLanguage::Belarusian},
                 {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
                 {"cs", SystemLanguage::Czech},         {"da", SystemLanguage::Danish},
                 {"nl", SystemLanguage::Dutch},         {"en", SystemLanguage::English},
                 {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
                 {"fi", SystemLanguage::Finnish},       {"fr", SystemLanguage::French},
                 {"de", SystemLanguage::German},        {"el", SystemLanguage::Greek},
                 {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
                 {"is", SystemLanguage::Icelandic},     {"id", SystemLanguage::Indonesian},
                 {"it", SystemLanguage::Italian},       {"ja", SystemLanguage::Japanese},
                 {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
                 {"lt", SystemLanguage::Lithuanian},    {"nb", SystemLanguage::Norwegian},
                 {"no", SystemLanguage::Norwegian},     {"pl", SystemLanguage::Polish},
                 {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
                 {"ru", SystemLanguage::Russian},       {"sh", SystemLanguage::SerboCroatian},
                 {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
                 {"sk", SystemLanguage::Slovak},        {"sl", SystemLanguage::Slovenian},
                 {"es", SystemLanguage::Spanish},       {"sv", SystemLanguage::Swedish},
                 {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
                 {"uk", SystemLanguage::Ukrainian},     {"vi", SystemLanguage::Vietnamese},
                 {"hi", SystemLanguage::Hindi}};
    // The whole code has to match, so a three-letter fil is not taken for fi.
    for (const auto& c : codes)
        if (lang == c.code) return c.language;
    return SystemLanguage::Unknown;
}

// A value that is set but not understood does not end the search: with only LANGUAGE=C and
// LANG=fr_FR.UTF-8 set, the result is French.
SystemLanguage DeviceLanguageFromEnvironment() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) {
            const SystemLanguage language = LanguageFromLocale(value);
            if (language != SystemLanguage::Unknown) return language;
        }
    }
    return SystemLanguage::English;
}

} // namespace Quillon
