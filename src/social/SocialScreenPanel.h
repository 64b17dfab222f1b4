#pragma once

#include "core/GameMode.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"
#include "text/TextKey.h"

#include <array>
#include <string>
#include <vector>

namespace sw {

class MainMenuPanel;
class TextLabel;
class TextTranslation;
class UIImage;

// What the local service's screens share: opened from the first menu over the main menu's other
// panels, a row of family tabs, and back to the first menu.
class SocialScreenPanel : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    // By GameType: the tab's background, `selectedTabImage` on the family shown.
    std::array<Ref<UIImage>, 5> familyTabs;
    std::string tabImage;
    std::string selectedTabImage;
    GameType family = GameType::CLASSIC;

    void Show(bool show);
    bool IsUp() const;
    // Bound to the family tabs.
    virtual void SelectFamily(GameType type);
    // Bound to the back button: the first menu again.
    void Back();

protected:
    // Just before the screen shows, to choose what it shows first.
    virtual void OnShow() {}
    virtual void Fill() = 0;
    void MarkFamilyTab();

    static void Clicked();
    static void SetTranslated(const Ref<TextLabel>& label, const TextTranslation& text);
    static void SetText(const Ref<TextLabel>& label, const std::string& text);
    // The text in every language with its "$1" … filled, so that it follows a change of language.
    static TextTranslation Filled(TextKey key, const std::vector<std::string>& values);
    // The same text in every language (digits, names).
    static TextTranslation Everywhere(const std::string& text);
};

} // namespace sw
