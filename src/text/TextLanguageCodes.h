#pragma once

#include "core/TextLanguage.h"

#include <optional>
#include <string>

namespace sw {

// The names a language goes by: the codes of the language buttons and of the text files, the
// language hint of a label, and the device's system language.
class TextLanguageCodes {
public:
    // "en", "es", "ch", "ja", "ru", "ko", "fr".
    static const char* Code(TextLanguage language);
    // The language of a button's code; any other code is English.
    static TextLanguage FromCode(const std::string& code);
    // The language a label showing this language tells the text layer, which picks the Chinese,
    // Japanese or Korean face by it ("zh" for Simplified Chinese).
    static const char* LabelLanguage(TextLanguage language);
    // The interface language for the system's language tag ("fr-CA", "zh-Hans-HK"), or none when
    // the system speaks none of the seven; traditional Chinese and Chinese without a script or
    // region are none, so the player chooses on the language screen.
    static std::optional<TextLanguage> FromSystemLanguage(const std::string& tag);
    // The same for the device this runs on (Application::SystemLanguage): what the first start
    // applies, or none to open the language screen.
    static std::optional<TextLanguage> DetectSystemLanguage();
    // The order of the developers' language key: EN, ES, CH, JA, RU, KO, FR, then EN again.
    static TextLanguage Next(TextLanguage language);
};

} // namespace sw
