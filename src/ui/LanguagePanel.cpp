/*
 * Opens and closes the language choice and passes the code of a pressed language button, turned
 * into a language, on to the main menu panel.
 */
#include "ui/LanguagePanel.h"

#include "core/LevelHub.h"
#include "platform/scene/GameObject.h"
#include "presentation/AudioLogic.h"
#include "text/TextLanguageCodes.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

namespace sw {

void LanguagePanel::Show(bool show) {
    if (show) {
        // Asked at each opening, so the back button follows what FirstPlay says now; with no menu
        // panel set, it is shown.
        MainMenuPanel* menu = mainMenuPanel.Get();
        if (GameObject* back = backButton.Get()) {
            back->SetActive(menu == nullptr || !menu->FirstPlay());
        }
    }
    MenuKit::Show(gameObject(), show);
}

void LanguagePanel::SelectLanguage(const std::string& lang) {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    if (MainMenuPanel* menu = mainMenuPanel.Get()) {
        menu->SetLanguage(TextLanguageCodes::FromCode(lang));
    }
}

} // namespace sw
