#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The HUD's resource counters. For now it keeps what the economy hands it; the bars and labels
// come with the HUD.
class ResourcePanel : public Component {
public:
    // The production progress of each resource, in weighted seconds toward its cycle.
    float seedTime = 0;
    float waterTime = 0;
    float nutrientsTime = 0;

    // Called by the economy after every production step.
    void UpdateAvailableResourceLabels(float seedTime, float waterTime, float nutrientsTime);
    void Show(bool show);
};

} // namespace sw
