#pragma once

#include "platform/Color.h"
#include "platform/Component.h"

#include <cstdint>

namespace sw {

class Tile;

// Pooled particle effects of the level.
class ParticleLogic : public Component {
public:
    void Init();
    // The drifting stars behind a freshly shown map.
    void InitStars();
    // The dust that rises from a deposit or a producing structure.
    void GetDust(Tile* tile, const Color& color, int32_t order);
    // The colours of the current theme for water and nutrients.
    Color WaterColor() const { return waterColor; }
    Color NutrientsColor() const { return nutrientsColor; }

private:
    Color waterColor{0.35f, 0.65f, 0.95f, 1};
    Color nutrientsColor{0.75f, 0.5f, 0.3f, 1};
};

} // namespace sw
