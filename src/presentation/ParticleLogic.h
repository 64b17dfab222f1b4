#pragma once

#include "core/view/EffectCues.h"
#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

class ParticleController;
struct ConfigParticles;

// Every particle effect of the level: blasts, the bursts of structures that grow or fall, the
// glitter over deposits, the dark trail, the victory lights and the stars. The frequent ones are
// pooled by kind; every effect lives under this component's object.
class ParticleLogic : public EffectCues {
public:
    // The night behind the map; kept across levels.
    Ref<ParticleController> stars;
    std::vector<Ref<ParticleController>> blastList;
    std::vector<Ref<ParticleController>> treeBirthList;
    std::vector<Ref<ParticleController>> treeDeathList;
    std::vector<Ref<ParticleController>> darkTreeBirthList;
    std::vector<Ref<ParticleController>> darkTreeDeathList;
    std::vector<Ref<ParticleController>> dustList;

    // Takes the effect templates (the scene does it once; a new component reads the shared ones).
    void SetConfig(const ConfigParticles& config);

    void Init() override;
    void InitStars() override;
    void GetBlast(const Vec3& at) override;
    void GetDarkBlast(const Vec3& at) override;
    void GetTreeBirth(const Vec3& at, const Color& color, int32_t treeOrder) override;
    void GetTreeDeath(const Vec3& at, const Color& color, int32_t treeOrder) override;
    void GetDarkTreeBirth(const Vec3& at, int32_t treeOrder) override;
    void GetDarkTreeDeath(const Vec3& at, int32_t treeOrder) override;
    void GetDust(const Vec3& at, const Color& color, int32_t tileOrder) override;
    void GetDarkTrail(const Vec3& at) override;
    void GetWinLight(const Vec3& at, int32_t order) override;

    // A finished effect: back into the pool of its kind (by its object name), or destroyed.
    void PoolParticleController(ParticleController* ps);
    // The effect started last, and the names of the effects started since the level began (newest
    // last), for tests and the runner.
    ParticleController* Last() const;
    const std::vector<std::string>& Requested() const { return requested; }

protected:
    void Awake() override;

private:
    enum class Pool { NONE, BLAST, TREE_BIRTH, TREE_DEATH, DARK_TREE_BIRTH, DARK_TREE_DEATH, DUST };
    struct Kind;

    std::vector<Ref<ParticleController>>* ListOf(Pool pool);
    // Takes the first free effect of a pooled kind or makes a new one, then colours, orders,
    // restarts and places it.
    ParticleController* StartEffect(const Kind& kind, const Vec3& at, const Color* color,
                                    const int32_t* order);
    ParticleController* Create(const Kind& kind);

    const ConfigParticles* config = nullptr;
    Ref<ParticleController> last;
    std::vector<std::string> requested;
};

} // namespace sw
