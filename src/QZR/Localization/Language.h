#pragma once

#include <string_view>

namespace QZR {

// The numbers are stored in the preferences.
// clang-format off
enum class Language {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown
};
// clang-format on

namespace LocalizationHelpers {

// The language's element in the text tables; "EN" for an unknown one. BY, IW, JP, KR and VN are not ISO's codes.
std::string_view ToIsoCode(Language language);

// Of a locale's name, such as "de_DE.UTF-8".
Language FromLocale(std::string_view locale);
// What the user's desktop is set to.
Language DeviceLanguage();

}  // namespace LocalizationHelpers

}  // namespace QZR
