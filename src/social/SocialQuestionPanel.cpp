#include "social/SocialQuestionPanel.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "platform/social/SocialService.h"
#include "presentation/AudioLogic.h"
#include "text/TextLanguageCodes.h"
#include "text/TextLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

#include <utility>

namespace sw {

void SocialQuestionPanel::Ask(std::function<void(SignInAnswer)> reply) {
    pending = std::move(reply);
    // The question may come before the menu has set the player's language: in the language the
    // player chose, or on a very first start the one the menu will take from the device.
    if (LevelHub* hub = Hub(); hub != nullptr && hub->levelLogic) {
        const SettingsData& save = hub->Save();
        TextLanguage language = save.firstPlay
                                    ? TextLanguageCodes::DetectSystemLanguage().value_or(save.language)
                                    : save.language;
        if (TextLogic* text = TextLogic::Scene()) {
            text->ChangeLanguage(language);
        }
    }
    MenuKit::Show(gameObject(), true);
}

void SocialQuestionPanel::AskOnCurrentCanvas(std::function<void(SignInAnswer)> reply) {
    CanvasLogic* canvas = UILogic::CurrentCanvas();
    if (canvas != nullptr && canvas->socialQuestionPanel) {
        canvas->socialQuestionPanel->Ask(std::move(reply));
    }
}

bool SocialQuestionPanel::IsUp() const {
    return MenuKit::IsShown(gameObject());
}

void SocialQuestionPanel::Keep() {
    Answer(SignInAnswer::SIGNED_IN);
}

void SocialQuestionPanel::NotNow() {
    Answer(SignInAnswer::REFUSED);
}

void SocialQuestionPanel::Answer(SignInAnswer answer) {
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    MenuKit::Show(gameObject(), false);
    // Once: a second press during the panel's way out answers nothing.
    std::function<void(SignInAnswer)> reply;
    reply.swap(pending);
    if (reply) {
        reply(answer);
    }
}

} // namespace sw
