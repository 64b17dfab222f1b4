#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class Tile;

// The particle effects the rules ask for. Reached through the hub (`particleLogic`); the level's
// effects implement it.
class EffectCues : public Component {
public:
    // Clears every effect for a new level.
    virtual void Init() = 0;
    // The drifting stars behind a freshly shown map.
    virtual void InitStars() = 0;
    // The dust that rises from a deposit or a producing structure.
    virtual void GetDust(Tile* tile, const Color& color, int32_t order) = 0;
    // The seeder blast's wave, the dark sage's, and the burst on a structure it heals.
    virtual void GetBlast(const Vec3& at) = 0;
    virtual void GetDarkBlast(const Vec3& at) = 0;
    virtual void GetTreeBirth(const Vec3& at, const Color& color, int32_t treeOrder) = 0;
    // The smoke trail from an arriving dark barracks to the player's tree.
    virtual void GetDarkTrail(const Vec3& at) = 0;
    // The dust colours of the current theme for water and nutrients.
    virtual Color WaterColor() const = 0;
    virtual Color NutrientsColor() const = 0;
};

} // namespace sw
