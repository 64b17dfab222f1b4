#pragma once

#include "support/LevelFixture.h"
#include "support/LevelParts.h"

#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "presentation/AudioLogic.h"

#include <algorithm>
#include <string>

namespace sw::test {

// The level scene driven as a player drives it: taps on the interface elements by their names,
// as the input scripts' `tap-ui` does.
class MenuFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Application::SetSystemLanguage("en-GB");
        Application::SetPlatform(PlatformKind::DESKTOP);
    }
    void TearDown() override {
        Application::SetSystemLanguage("");
        Application::SetPlatform(PlatformKind::DESKTOP);
        LevelFixture::TearDown();
    }

    // The visible element of that name, or nullptr.
    static GameObject* Find(const std::string& name) {
        for (GameObject* g : Engine::Get().AllObjects()) {
            if (g->name != name || g->IsDestroying() || !g->ActiveInHierarchy()) {
                continue;
            }
            auto* rt = g->GetComponent<RectTransform>();
            if (rt != nullptr && rt->ScreenRect().width > 0 && rt->ScreenRect().height > 0) {
                return g;
            }
        }
        return nullptr;
    }
    static bool Shown(const std::string& name) { return Find(name) != nullptr; }
    // The visible child of that name under the visible element `parent`.
    static GameObject* Child(const std::string& parent, const std::string& child) {
        GameObject* p = Find(parent);
        GameObject* c = p != nullptr ? p->FindChild(child) : nullptr;
        return c != nullptr && c->ActiveInHierarchy() ? c : nullptr;
    }
    // Shown and taking presses: no screen on its way in or out around it.
    static bool Tappable(const std::string& name) {
        GameObject* g = Find(name);
        return g != nullptr && CanvasGroup::EffectiveInteractable(g) &&
               CanvasGroup::EffectiveAlpha(g) > 0.99f;
    }
    // Waits (as a player would) for the element to settle, then clicks its centre; false when it
    // never became tappable.
    bool TapUi(const std::string& name, int maxFrames = 300) {
        if (!device.StepUntil([&name] { return Tappable(name); }, maxFrames)) {
            return false;
        }
        Rect r = Find(name)->GetComponent<RectTransform>()->ScreenRect();
        device.Click({r.x + r.width / 2, r.y + r.height / 2});
        device.StepFrames(2);
        return true;
    }
    // The text of the label on the named element or on its child "Label".
    static std::string TextOf(const std::string& name) {
        GameObject* g = Find(name);
        if (g == nullptr) {
            return "";
        }
        auto* label = g->GetComponent<TextLabel>();
        if (label == nullptr) {
            if (GameObject* child = g->FindChild("Label")) {
                label = child->GetComponent<TextLabel>();
            }
        }
        return label != nullptr ? label->text : "";
    }
    // The menu of a new start, with English detected.
    bool OpenMenu(std::optional<GameMode> mode = std::nullopt) {
        LoadLevel(mode);
        return StepUntilMenuUp() && device.StepUntil([] { return Tappable("FirstMenuNewGame"); }, 300);
    }
    static int Count(const std::vector<std::string>& list, const std::string& name) {
        return static_cast<int>(std::count(list.begin(), list.end(), name));
    }
    std::vector<std::string> Sounds() { return Audio().Played(); }
};

} // namespace sw::test
