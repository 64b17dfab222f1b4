#pragma once

#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextRuns.h"

#include <string>

namespace sw {

// A line or block of text in an interface rectangle, UTF-8. The device picks a font face for
// each run of the text by its script; `language` decides the face for Chinese, Japanese and
// Korean characters, which share code points.
class TextLabel : public Component {
public:
    enum class Align { LEFT, CENTER, RIGHT };
    enum class VAlign { TOP, MIDDLE, BOTTOM };

    std::string text;
    float fontSize = 36; // canvas units
    Color color = Color::White();
    Align align = Align::CENTER;
    VAlign verticalAlign = VAlign::MIDDLE;
    bool bold = false;
    bool wrap = true;
    // Shrink the font (down to half) until the text fits its rectangle.
    bool bestFit = false;
    // "en", "es", "zh", "ja", "ru", "ko", "fr"; empty: the interface's language, which follows
    // the player's choice (a language's own name on the language screen sets its own).
    std::string language;
    bool raycastTarget = false;

    const std::string& ShownLanguage() const {
        return language.empty() ? TextRuns::InterfaceLanguage() : language;
    }
};

} // namespace sw
