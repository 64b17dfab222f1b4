#pragma once

#include "core/TextLanguage.h"

#include <string>
#include <vector>

namespace sw {

// One text in the seven languages. Empty until the content fills it; an empty language shows as
// empty, never as English, so a missing translation is seen (and the content test finds it).
class TextTranslation {
public:
    std::string en;
    std::string es;
    std::string ch;
    std::string ja;
    std::string ru;
    std::string ko;
    std::string fr;

    // The string of the scene's current language; English when the scene has no TextLogic.
    std::string GetText() const;
    // The same with "$1" … "$9" replaced by the values, every occurrence.
    std::string GetText(const std::vector<std::string>& values) const;
    // Any value outside the seven reads English.
    const std::string& Get(TextLanguage language) const;
    std::string& Get(TextLanguage language);

    static std::string Fill(const std::string& text, const std::vector<std::string>& values);
};

} // namespace sw
