/*
 * Copies the translated text into the TextLabel on the same object when enabled, when given a
 * translation and when TextLogic asks, in capitals if upperCase is set.
 */
#include "text/TextTranslationLabel.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "text/TextCase.h"
#include "text/TextLogic.h"

namespace sw {

void TextTranslationLabel::OnEnable() {
    UpdateText();
}

void TextTranslationLabel::SetTranslation(const TextTranslation& translation) {
    textTranslation = translation;
    UpdateText();
}

void TextTranslationLabel::UpdateText() {
    // Without a scene logic GetText would return English and overwrite what the label shows.
    if (!textTranslation || TextLogic::Scene() == nullptr) {
        return;
    }
    if (auto* label = gameObject()->GetComponent<TextLabel>()) {
        std::string text = textTranslation->GetText();
        label->text = upperCase ? TextCase::Upper(text) : text;
    }
}

} // namespace sw
