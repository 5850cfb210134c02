#pragma once
// The device language list, and how this desktop build reads the device language: from the
// environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, first one set), unless --language overrides.
#include "core/EnumNames.h"

#include <string_view>

namespace Quillon {

QUILLON_ENUM(SystemLanguage, Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech,
             Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian,
             Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish,
             Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
             Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown);

// Maps a locale text such as "zh_CN.UTF-8", "zh-Hant", "de_DE" or "Polish" to a language.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The language of this device as the environment tells it.
SystemLanguage DeviceLanguageFromEnvironment();

} // namespace Quillon
