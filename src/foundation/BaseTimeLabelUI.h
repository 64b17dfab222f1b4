#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

namespace sw {

class TextLabel;

// A label that shows a number of seconds as a clock ("01:15", "01:02:05", "01:15.500").
class BaseTimeLabelUI : public Component {
public:
    float time = 0;
    bool showZeroDays = false;
    bool showZeroHours = false;
    bool showZeroMinutes = false;
    bool showMilliSeconds = false;
    Ref<TextLabel> text;

protected:
    void Update() override;
};

} // namespace sw
