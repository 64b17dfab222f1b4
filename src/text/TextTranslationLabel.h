#pragma once

#include "platform/scene/Component.h"
#include "text/TextTranslation.h"

#include <optional>

namespace sw {

// Shows a translated text in the platform's text label on the same object, in the scene's
// language: written whenever the object becomes active and whenever the language changes while
// it is active.
class TextTranslationLabel : public Component {
public:
    std::optional<TextTranslation> textTranslation;
    // For buttons and titles shown in capitals.
    bool upperCase = false;

    // Writes the current language's text; without a translation or a TextLogic in the scene the
    // label keeps what it shows.
    void UpdateText();
    void SetTranslation(const TextTranslation& translation);

protected:
    void OnEnable() override;
};

} // namespace sw
