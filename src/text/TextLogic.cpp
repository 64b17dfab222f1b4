#include "text/TextLogic.h"

#include "platform/scene/Engine.h"
#include "platform/ui/TextRuns.h"
#include "text/TextLanguageCodes.h"
#include "text/TextTranslationLabel.h"

namespace sw {

namespace {
Ref<TextLogic>& SceneLogic() {
    static Ref<TextLogic> logic;
    return logic;
}
} // namespace

TextLogic* TextLogic::Scene() {
    return SceneLogic().Get();
}

void TextLogic::Awake() {
    SceneLogic() = Ref<TextLogic>(this);
    Apply();
}

void TextLogic::OnDestroy() {
    if (SceneLogic().Get() == this) {
        SceneLogic().Reset();
    }
}

void TextLogic::ChangeLanguage(TextLanguage newLanguage) {
    currentLanguage = newLanguage;
    Apply();
}

void TextLogic::Init() {
    Apply();
}

void TextLogic::Apply() {
    // Every label, composed ones included, draws Chinese, Japanese and Korean characters in the
    // face of the language shown: the three share code points but not glyph shapes.
    TextRuns::SetInterfaceLanguage(TextLanguageCodes::LabelLanguage(currentLanguage));
    for (TextTranslationLabel* label : Engine::Get().FindObjectsOfType<TextTranslationLabel>()) {
        label->UpdateText();
    }
}

} // namespace sw
