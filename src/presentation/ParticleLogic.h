#pragma once

#include "core/view/EffectCues.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// Pooled particle effects of the level.
class ParticleLogic : public EffectCues {
public:
    void Init() override;
    void InitStars() override;
    void GetDust(Tile* tile, const Color& color, int32_t order) override;
    void GetBlast(const Vec3& at) override;
    void GetDarkBlast(const Vec3& at) override;
    void GetTreeBirth(const Vec3& at, const Color& color, int32_t treeOrder) override;
    void GetDarkTrail(const Vec3& at) override;
    // The effects asked for so far (newest last), for tests and the headless runner.
    const std::vector<std::string>& Requested() const { return requested; }

    Color WaterColor() const override { return waterColor; }
    Color NutrientsColor() const override { return nutrientsColor; }

    std::string prefabSmoke = "DarkTrail";

private:
    std::vector<std::string> requested;
    Color waterColor{0.35f, 0.65f, 0.95f, 1};
    Color nutrientsColor{0.75f, 0.5f, 0.3f, 1};
};

} // namespace sw
