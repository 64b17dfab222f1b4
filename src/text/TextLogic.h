#pragma once

#include "core/TextLanguage.h"
#include "platform/scene/Component.h"

namespace sw {

// The language of the level scene. Changing it rewrites every active translated label at once;
// labels on hidden panels catch up when they are next shown, and texts that panels compose are
// rebuilt by the panels whenever they fill them.
class TextLogic : public Component {
public:
    TextLanguage currentLanguage = TextLanguage::EN;

    void ChangeLanguage(TextLanguage newLanguage);
    // Applies `currentLanguage` again.
    void Init();

    // The scene's text logic (the one the level hub holds), or nullptr when there is none.
    static TextLogic* Scene();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply();
};

} // namespace sw
