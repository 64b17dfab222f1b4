#include "ui/ResourcePanel.h"

#include "platform/scene/GameObject.h"

namespace sw {

void ResourcePanel::UpdateAvailableResourceLabels(float seed, float water, float nutrients) {
    seedTime = seed;
    waterTime = water;
    nutrientsTime = nutrients;
}

void ResourcePanel::Show(bool show) {
    gameObject()->SetActive(show);
}

} // namespace sw
