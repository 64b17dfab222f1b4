#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <string>

namespace sw {

class MainMenuPanel;

// The choice of one of the seven languages, each button written in its own language. Its back
// button returns to the settings; on the first start there is nowhere to go back to.
class LanguagePanel : public Component {
public:
    Ref<MainMenuPanel> mainMenuPanel;
    ObjRef backButton;

    void Show(bool show);
    // The code of a language button ("en", "es", "ch", "ja", "ru", "ko", "fr"; any other is English).
    void SelectLanguage(const std::string& lang);
};

} // namespace sw
