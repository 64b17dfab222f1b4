/*
 * Lets the player pick the touch or the mouse-and-keyboard interface and holds the pick back until
 * it is confirmed. Show copies the saved setting into mobileInterfaceTemp; the two choice buttons
 * change only that copy and enable the apply button. SelectControls then writes the copy to the
 * save data, stores the settings and sets the canvas. Mark and Describe draw the choice passed to
 * them and do not read the member.
 */
#include "ui/ControlsPanel.h"

#include "core/LevelHub.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "persistence/SaveData.h"
#include "persistence/SettingsData.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "presentation/AudioLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/MenuKit.h"
#include "ui/UILogic.h"

namespace sw {

namespace {
// The alpha of the apply button while there is nothing to apply.
constexpr float kDisabledAlpha = 0.2f;
} // namespace

void ControlsPanel::Show(bool show) {
    MenuKit::Show(gameObject(), show);
    if (!show) {
        return;
    }
    // Each opening starts from the saved value, so a choice left unapplied at the last closing is
    // dropped.
    SetSelectControlsButtonEnabled(false);
    mobileInterfaceTemp = Hub()->Save().mobileInterface;
    Mark(mobileInterfaceTemp);
    Describe(mobileInterfaceTemp, false);
}

void ControlsPanel::Mark(bool mobile) {
    if (UIImage* m = controlsMobileButtonImage.Get()) {
        m->sprite = mobile ? selectedControlImage : unselectedControlImage;
    }
    if (UIImage* pc = controlsPcButtonImage.Get()) {
        pc->sprite = mobile ? unselectedControlImage : selectedControlImage;
    }
}

void ControlsPanel::Describe(bool mobile, bool skipWait) {
    TextLabel* label = controlsDescription.Get();
    if (label == nullptr) {
        return;
    }
    const ConfigTexts& texts = ConfigTexts::Shared();
    // The translation component is added when the label has none, so a plain label will do.
    auto* t = label->gameObject()->GetOrAddComponent<TextTranslationLabel>();
    t->SetTranslation(mobile ? texts.ControlsDescription_Mobile : texts.ControlsDescription_PC);
    GameObject* g = label->gameObject();
    if (skipWait) {
        // A new choice shows its description again from transparent.
        g->SetActive(false);
    }
    BaseExtensionsUtilities::TransitionIn(g, skipWait);
}

// The flag is what makes SelectControls refuse a press; the alpha only shows it. Without a
// separate picture object, the button's own image is dimmed instead.
void ControlsPanel::SetSelectControlsButtonEnabled(bool enabled) {
    selectControlsButtonEnabled = enabled;
    float alpha = enabled ? 1.f : kDisabledAlpha;
    GameObject* picture = selectControlsButtonImage.Get();
    if (picture == nullptr) {
        picture = selectControlsButton.Get();
    }
    if (picture != nullptr) {
        if (auto* img = picture->GetComponent<UIImage>()) {
            img->color.a = alpha;
        }
    }
    if (TextLabel* text = selectControlsButtonText.Get()) {
        text->color.a = alpha;
    }
}

void ControlsPanel::SelectControlsMobile() {
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    Describe(true, true);
    Mark(true);
    mobileInterfaceTemp = true;
    // Pressing the choice already in force enables the apply button too, since nothing is compared
    // with the saved value.
    SetSelectControlsButtonEnabled(true);
}

void ControlsPanel::SelectControlsPC() {
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    Describe(false, true);
    Mark(false);
    mobileInterfaceTemp = false;
    SetSelectControlsButtonEnabled(true);
}

void ControlsPanel::SelectControls() {
    if (!selectControlsButtonEnabled) {
        return;
    }
    if (AudioLogic* audio = AudioLogic::Of(Hub())) {
        audio->PlaySound("click");
    }
    // The new value must be in the save data before the settings are stored; the canvas is set
    // last.
    Hub()->Save().mobileInterface = mobileInterfaceTemp;
    SaveData::SaveSettingsData();
    if (UILogic* ui = UILogic::Current()) {
        ui->SetCanvas(true);
    }
}

} // namespace sw
