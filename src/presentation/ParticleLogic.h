#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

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
    // The seeder blast's wave, the dark sage's, and the burst on a structure it heals.
    void GetBlast(const Vec3& at);
    void GetDarkBlast(const Vec3& at);
    void GetTreeBirth(const Vec3& at, const Color& color, int32_t treeOrder);
    // The smoke trail from an arriving dark barracks to the player's tree.
    void GetDarkTrail(const Vec3& at);
    // The effects asked for so far (newest last), for tests and the headless runner.
    const std::vector<std::string>& Requested() const { return requested; }

    // The colours of the current theme for water and nutrients.
    Color WaterColor() const { return waterColor; }
    Color NutrientsColor() const { return nutrientsColor; }

    std::string prefabSmoke = "DarkTrail";

private:
    std::vector<std::string> requested;
    Color waterColor{0.35f, 0.65f, 0.95f, 1};
    Color nutrientsColor{0.75f, 0.5f, 0.3f, 1};
};

} // namespace sw
