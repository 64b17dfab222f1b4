#include "support/EngineFixture.h"

#include "core/LevelHub.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "presentation/ParticleLogic.h"
#include "presentation/particles/ParticleController.h"

#include <string>
#include <vector>

namespace sw {
namespace {

class ParticleLogicTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("LevelHub")->AddComponent<LevelHub>();
        logic = GameObject::Create("ParticleLogic")->AddComponent<ParticleLogic>();
    }

    std::vector<ParticleSystem*> Systems(const ParticleController* pc) const {
        return pc->gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    }
    size_t Effects() const {
        size_t n = 0;
        for (GameObject* g : logic->gameObject()->Children()) {
            n += !g->IsDestroying();
        }
        return n;
    }

    ParticleLogic* logic = nullptr;
};

// Every effect stands where it was asked for, some a little off the point (a structure's burst
// rises from its canopy), and is drawn in the order given.
TEST_F(ParticleLogicTest, EachEffectStandsAtItsPointWithItsOffsetAndOrder) {
    const Vec3 at{3, 2, 0};
    const Color tint{0.2f, 0.4f, 0.6f, 1};
    struct Case {
        const char* name;
        std::function<void()> get;
        Vec3 offset;
        bool ordered;
    };
    const Case cases[] = {
        {"Blast", [&] { logic->GetBlast(at); }, {0, 0, 0}, false},
        {"DarkBlast", [&] { logic->GetDarkBlast(at); }, {0, 0, 0}, false},
        {"TreeBirth", [&] { logic->GetTreeBirth(at, tint, 77); }, {0.5f, 0, 0}, true},
        {"TreeDeath", [&] { logic->GetTreeDeath(at, tint, 77); }, {0, 1, 0}, true},
        {"DarkTreeBirth", [&] { logic->GetDarkTreeBirth(at, 77); }, {0, 0, 0}, true},
        {"DarkTreeDeath", [&] { logic->GetDarkTreeDeath(at, 77); }, {0, 0.7f, 0}, true},
        {"Dust", [&] { logic->GetDust(at, tint, 77); }, {0, 0, 0}, true},
        {"DarkTrail", [&] { logic->GetDarkTrail(at); }, {0, 0, 0}, false},
        {"WinLight", [&] { logic->GetWinLight(at, 77); }, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.get();
        ParticleController* pc = logic->Last();
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc->gameObject()->name, c.name);
        EXPECT_EQ(pc->gameObject()->Parent(), logic->gameObject());
        EXPECT_TRUE(pc->gameObject()->ActiveSelf());
        Vec3 p = pc->gameObject()->Position();
        EXPECT_FLOAT_EQ(p.x, at.x + c.offset.x);
        EXPECT_FLOAT_EQ(p.y, at.y + c.offset.y);
        ASSERT_FALSE(Systems(pc).empty());
        for (ParticleSystem* ps : Systems(pc)) {
            EXPECT_TRUE(ps->IsPlaying());
            if (c.ordered) {
                EXPECT_EQ(ps->sortingOrder, 77);
            }
        }
    }
}

// A colour changes red, green and blue of every system; each keeps its own alpha.
TEST_F(ParticleLogicTest, AColourKeepsEachSystemsAlpha) {
    logic->GetDust({0, 0, 0}, {0.1f, 0.2f, 0.3f, 1}, 0);
    ParticleController* dust = logic->Last();
    logic->GetTreeBirth({0, 0, 0}, {0.9f, 0.8f, 0.7f, 0.25f}, 0);
    for (ParticleController* pc : {dust, logic->Last()}) {
        for (ParticleSystem* ps : Systems(pc)) {
            SCOPED_TRACE(ps->data.name);
            EXPECT_FLOAT_EQ(ps->startColor.a, ps->data.startColor.a);
        }
    }
    ParticleSystem* glitter = Systems(dust).front();
    EXPECT_FLOAT_EQ(glitter->startColor.r, 0.1f);
    EXPECT_FLOAT_EQ(glitter->startColor.b, 0.3f);
    EXPECT_LT(glitter->data.startColor.a, 1.f) << "the glitter is authored translucent";
}

// A finished effect goes back to the pool of its kind and is taken again next time; one that is
// not pooled is destroyed, even of a pooled kind's name.
TEST_F(ParticleLogicTest, FinishedEffectsGoBackToTheirPoolOrAreDestroyed) {
    logic->GetTreeBirth({0, 0, 0}, Color::White(), 0);
    ParticleController* first = logic->Last();
    logic->GetDarkBlast({0, 0, 0});
    ParticleController* dark = logic->Last();
    Ref<ParticleController> darkRef(dark);
    ASSERT_TRUE(logic->treeBirthList.empty());
    device.StepSeconds(4);
    ASSERT_EQ(logic->treeBirthList.size(), 1u);
    EXPECT_EQ(logic->treeBirthList.front().Get(), first);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_EQ(darkRef.Get(), nullptr) << "destroyed";

    logic->GetTreeBirth({1, 0, 0}, Color::White(), 0);
    EXPECT_EQ(logic->Last(), first) << "taken from the pool";
    EXPECT_TRUE(logic->treeBirthList.empty());

    // Back into the pool by name: "Damage" joins the dust; unknown names are destroyed.
    first->gameObject()->name = "Damage";
    logic->PoolParticleController(first);
    EXPECT_EQ(logic->dustList.size(), 1u);
    logic->GetBlast({0, 0, 0});
    ParticleController* renamed = logic->Last();
    renamed->gameObject()->name = "Other";
    logic->PoolParticleController(renamed);
    EXPECT_TRUE(renamed->gameObject()->IsDestroying());
    EXPECT_TRUE(logic->blastList.empty());
}

// A new level clears every effect of the last and every pool, and keeps the stars for its map.
TEST_F(ParticleLogicTest, ANewLevelClearsEveryEffectButTheStars) {
    logic->InitStars();
    ParticleController* stars = logic->stars.Get();
    ASSERT_NE(stars, nullptr);
    EXPECT_TRUE(stars->gameObject()->ActiveSelf());
    logic->GetDust({0, 0, 0}, Color::White(), 0);
    logic->GetTreeDeath({0, 0, 0}, Color::White(), 0);
    device.StepSeconds(4); // the burst is pooled, the glitter lasts
    EXPECT_EQ(logic->treeDeathList.size(), 1u);
    EXPECT_EQ(Effects(), 3u);

    logic->Init();
    device.Step();
    EXPECT_EQ(logic->stars.Get(), stars);
    EXPECT_FALSE(stars->gameObject()->ActiveSelf());
    EXPECT_EQ(Effects(), 1u);
    EXPECT_TRUE(logic->treeDeathList.empty());
    EXPECT_TRUE(logic->Requested().empty());
    logic->InitStars();
    EXPECT_TRUE(stars->gameObject()->ActiveSelf());
    // The pools fill again from scratch.
    logic->GetTreeDeath({0, 0, 0}, Color::White(), 0);
    EXPECT_EQ(Effects(), 2u);
}

} // namespace
} // namespace sw
