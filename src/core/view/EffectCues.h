#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

// The particle effects the rules ask for, each started at a point of the map. Reached through the
// hub (`particleLogic`); the level's effects implement it. An order is the sorting order the
// effect is drawn with (a tile's effects use its order + 2).
class EffectCues : public Component {
public:
    // Clears every effect for a new level.
    virtual void Init() = 0;
    // The stars behind a freshly shown map.
    virtual void InitStars() = 0;
    // The seeder blast's wave, and the dark sage's.
    virtual void GetBlast(const Vec3& at) = 0;
    virtual void GetDarkBlast(const Vec3& at) = 0;
    // A structure of the player's grows (or is healed by a blast), or falls, in its colour.
    virtual void GetTreeBirth(const Vec3& at, const Color& color, int32_t treeOrder) = 0;
    virtual void GetTreeDeath(const Vec3& at, const Color& color, int32_t treeOrder) = 0;
    // A structure of the dark side rises or falls.
    virtual void GetDarkTreeBirth(const Vec3& at, int32_t treeOrder) = 0;
    virtual void GetDarkTreeDeath(const Vec3& at, int32_t treeOrder) = 0;
    // The glitter over a deposit, in its colour.
    virtual void GetDust(const Vec3& at, const Color& color, int32_t tileOrder) = 0;
    // The smoke trail from an arriving dark barracks to the player's tree.
    virtual void GetDarkTrail(const Vec3& at) = 0;
    // The lights of a victory.
    virtual void GetWinLight(const Vec3& at, int32_t order) = 0;
};

} // namespace sw
