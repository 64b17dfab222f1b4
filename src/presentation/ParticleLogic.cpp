#include "presentation/ParticleLogic.h"

namespace sw {

void ParticleLogic::Init() {}
void ParticleLogic::InitStars() {}

void ParticleLogic::GetDust(Tile* tile, const Color& color, int32_t order) {
    (void)tile;
    (void)color;
    (void)order;
}

} // namespace sw
