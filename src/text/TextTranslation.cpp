/*
 * Picks one of the seven stored strings and puts values into its numbered placeholders. The
 * language is read from the scene's TextLogic at the moment of the call, so a returned string does
 * not follow a later change. Filling comes after the choice, so each language can order its
 * placeholders as its grammar needs.
 */
#include "text/TextTranslation.h"

#include "text/TextLogic.h"

namespace sw {

std::string TextTranslation::GetText() const {
    const TextLogic* logic = TextLogic::Scene();
    return logic == nullptr ? en : Get(logic->currentLanguage);
}

std::string TextTranslation::GetText(const std::vector<std::string>& values) const {
    return Fill(GetText(), values);
}

const std::string& TextTranslation::Get(TextLanguage language) const {
    switch (language) {
    case TextLanguage::ES:
        return es;
    case TextLanguage::CH:
        return ch;
    case TextLanguage::JA:
        return ja;
    case TextLanguage::RU:
        return ru;
    case TextLanguage::KO:
        return ko;
    case TextLanguage::FR:
        return fr;
    default:
        return en;
    }
}

std::string& TextTranslation::Get(TextLanguage language) {
    // Reuses the const overload's switch; dropping const is valid as this overload runs only on a
    // non-const object.
    return const_cast<std::string&>(static_cast<const TextTranslation&>(*this).Get(language));
}

std::string TextTranslation::Fill(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '$' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            size_t n = static_cast<size_t>(text[i + 1] - '1');
            // With two values "$3" stays as written, and "$12" is the first value followed by "2".
            if (n < values.size()) {
                out += values[n];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace sw
