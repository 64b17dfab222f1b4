#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class TextLabel;

// A number label that counts toward its value at `step` units a second and shows whole numbers.
class BaseCounterLabelUI : public Component {
public:
    bool useScaledTime = false;
    // The value counted to.
    int32_t count = 0;
    // Units per second.
    int32_t step = 1000;
    // The whole number shown.
    int32_t showCount = 0;
    Ref<TextLabel> text;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    // The value between whole numbers: a slow count still moves a little every frame.
    float shownValue = 0;
};

} // namespace sw
