/*
 * Holds the behaviour that the service's screens inherit: showing and leaving, the family tabs,
 * and helpers for their texts. Show hides the menu's other panels, lets OnShow choose the starting
 * state and has the subclass draw it through Fill; a tab press changes family and calls Fill
 * again. Back hides the screen and returns to the first menu.
 */
#include "social/SocialScreenPanel.h"

#include "core/LevelHub.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "presentation/AudioLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

namespace sw {

void SocialScreenPanel::Show(bool show) {
    if (show) {
        if (MainMenuPanel* menu = mainMenuPanel.Get()) {
            menu->HidePanels(true);
        }
        // OnShow comes before Fill because it may change the state, such as family, that Fill
        // draws.
        OnShow();
        Fill();
    }
    MenuKit::Show(gameObject(), show);
}

bool SocialScreenPanel::IsUp() const {
    return MenuKit::IsShown(gameObject());
}

void SocialScreenPanel::SelectFamily(GameType type) {
    Clicked();
    family = type;
    Fill();
}

void SocialScreenPanel::Back() {
    Clicked();
    Show(false);
    if (MainMenuPanel* menu = mainMenuPanel.Get()) {
        menu->ShowFirstMenuPanel(false);
    }
}

void SocialScreenPanel::MarkFamilyTab() {
    for (size_t t = 0; t < familyTabs.size(); ++t) {
        if (UIImage* tab = familyTabs[t].Get()) {
            // Tabs are matched by position, so familyTabs must follow the numeric order of
            // GameType.
            tab->sprite = t == static_cast<size_t>(family) ? selectedTabImage : tabImage;
        }
    }
}

void SocialScreenPanel::Clicked() {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
}

void SocialScreenPanel::SetTranslated(const Ref<TextLabel>& label, const TextTranslation& text) {
    if (TextLabel* l = label.Get()) {
        if (auto* t = l->gameObject()->GetComponent<TextTranslationLabel>()) {
            t->SetTranslation(text);
        }
    }
}

void SocialScreenPanel::SetText(const Ref<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.Get()) {
        l->text = text;
    }
}

// Each language's own template is filled with the same values: with "7" as the first value, "$1"
// becomes 7. The result is a new object, so the shared text keeps its placeholders.
TextTranslation SocialScreenPanel::Filled(TextKey key, const std::vector<std::string>& values) {
    const TextTranslation& t = ConfigTexts::Shared().Get(key);
    TextTranslation out;
    for (int l = 0; l < kTextLanguageCount; ++l) {
        auto language = static_cast<TextLanguage>(l);
        out.Get(language) = TextTranslation::Fill(t.Get(language), values);
    }
    return out;
}

TextTranslation SocialScreenPanel::Everywhere(const std::string& text) {
    TextTranslation out;
    for (int l = 0; l < kTextLanguageCount; ++l) {
        out.Get(static_cast<TextLanguage>(l)) = text;
    }
    return out;
}

} // namespace sw
