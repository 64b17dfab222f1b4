#include "presentation/ParticleLogic.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

namespace sw {

void ParticleLogic::Init() {
    requested.clear();
    // The effects of the previous level.
    BaseExtensionsUtilities::RemoveChilds(gameObject(), false);
}
void ParticleLogic::InitStars() {}

void ParticleLogic::GetDust(Tile* tile, const Color& color, int32_t order) {
    (void)tile;
    (void)color;
    (void)order;
}

void ParticleLogic::GetBlast(const Vec3& at) {
    (void)at;
    requested.emplace_back("Blast");
}

void ParticleLogic::GetDarkBlast(const Vec3& at) {
    (void)at;
    requested.emplace_back("DarkBlast");
}

void ParticleLogic::GetTreeBirth(const Vec3& at, const Color& color, int32_t treeOrder) {
    (void)at;
    (void)color;
    (void)treeOrder;
    requested.emplace_back("TreeBirth");
}

void ParticleLogic::GetDarkTrail(const Vec3& at) {
    requested.emplace_back("DarkTrail");
    if (GameObject* g = Templates::Instantiate(prefabSmoke, gameObject())) {
        g->SetPosition(at);
    }
}

} // namespace sw
