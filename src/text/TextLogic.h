#pragma once

#include "core/TextLanguage.h"
#include "platform/scene/Component.h"

namespace sw {

// The language every label shows.
class TextLogic : public Component {
public:
    TextLanguage language = TextLanguage::EN;
    void ChangeLanguage(TextLanguage l) { language = l; }
};

} // namespace sw
