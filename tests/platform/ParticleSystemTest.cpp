/*
 * Tests particle emitters: how they start, stop and empty, how particles move and change over
 * their life, and how faulty descriptions are refused. Emitter data is read from JSON text in the
 * tests and handed to a system made by Make. Time is mostly advanced by calling Simulate with
 * chosen steps, so counts and values can be worked out by hand.
 */
#include "support/EngineFixture.h"
#include "support/RefusedContent.h"

#include "platform/draw/EmitterData.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/system/JsonReader.h"

namespace sw {
namespace {

class ParticleSystemTest : public test::EngineFixture {
protected:
    // Each range has equal ends, which fixes lifetime, speed and size, so all 20 particles can be
    // checked against known numbers.
    EmitterData Burst() {
        return EmitterData::FromText(R"({"duration": 0.5, "bursts": [{"time": 0, "count": 20}],
            "lifetime": [0.4, 0.4], "speed": [1, 1], "size": [0.1, 0.1], "endSize": 3,
            "startColor": "#ff0000ff", "endColor": "#ff000000", "gravity": [0, -10]})",
                                     "burst", "test");
    }
    // The object stays inactive while it is being set up, so the component wakes only once
    // playOnAwake and the data are in place.
    ParticleSystem* Make(const EmitterData& d, bool playOnAwake) {
        GameObject* g = GameObject::Create("fx");
        g->SetActive(false);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->playOnAwake = playOnAwake;
        ps->SetData(d);
        g->SetActive(true);
        device.Step(); // started: a system that plays on awake begins now
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlayStopClearAndAliveFollowTheParticles) {
    ParticleSystem* ps = Make(Burst(), false);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    EXPECT_TRUE(ps->IsAlive()) << "alive while it emits, before any particle exists";
    ps->Simulate(0.05f);
    EXPECT_EQ(ps->ParticleCount(), 20u);
    // 0.55 seconds have now passed, more than both the 0.5 of the duration and the 0.4 of a
    // particle's life, so emission and particles have ended.
    ps->Simulate(0.5f); // the burst's duration is over, the particles have died
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_EQ(ps->ParticleCount(), 0u);
    EXPECT_FALSE(ps->IsAlive());

    ps->Play();
    ps->Simulate(0.05f);
    ps->Stop();
    EXPECT_TRUE(ps->IsAlive()) << "stopped, its particles live on";
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesMoveFallFadeAndTakeTheStartColour) {
    ParticleSystem* ps = Make(Burst(), false);
    ps->startColor = Color(0, 1, 0, 1);
    ps->Play();
    device.Step(); // one frame of the engine simulates it: the burst comes out
    ASSERT_EQ(ps->ParticleCount(), 20u);
    // A copy, because the next Simulate changes the particle in place and the old values are
    // needed for comparison.
    ParticleSystem::Particle p = ps->Particles()[0];
    EXPECT_EQ(p.color, Color(0, 1, 0, 1));
    EXPECT_NEAR(p.velocity.Length(), 1, 1e-4);
    // Half of the 0.4 second life. Gravity adds -10 x 0.2 = -2 to the velocity, which is updated
    // before the position. Alpha is halfway to 0, and size is 0.1 times 2, halfway from 1 to
    // endSize 3.
    ps->Simulate(0.2f);
    const auto& q = ps->Particles()[0];
    EXPECT_NEAR(q.velocity.y, p.velocity.y - 2, 1e-3) << "gravity pulls";
    EXPECT_NEAR(q.position.y - p.position.y, (p.velocity.y - 2) * 0.2f, 1e-3);
    Color c = ps->ColorOf(q);
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 1.f, 1e-3) << "a changed start colour keeps its hue to the end";
    EXPECT_NEAR(ps->SizeOf(q), 0.2f, 0.01f);
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyLoopsRestartAndChildrenFollowTheParent) {
    EmitterData d = EmitterData::FromText(
        R"({"duration": 1, "loop": true, "rate": 10, "lifetime": [5, 5], "maxParticles": 15})", "rain",
        "test");
    ParticleSystem* ps = Make(d, true);
    for (int i = 0; i < 10; ++i) {
        ps->Simulate(0.1f);
    }
    EXPECT_EQ(ps->ParticleCount(), 10u);
    for (int i = 0; i < 10; ++i) {
        ps->Simulate(0.1f);
    }
    // Two seconds at 10 per second would give 20, and with a life of 5 seconds none has died yet,
    // so only the limit keeps the count at 15.
    EXPECT_EQ(ps->ParticleCount(), 15u) << "capped at maxParticles, still emitting after a loop";
    EXPECT_TRUE(ps->IsEmitting());

    GameObject* child = GameObject::Create("child", ps->gameObject());
    auto* inner = child->AddComponent<ParticleSystem>();
    inner->SetData(Burst());
    ps->Stop();
    EXPECT_FALSE(inner->IsEmitting());
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive());
    // Passing false leaves the children out, so the inner system stays stopped, whereas the plain
    // Stop above reached it.
    ps->Play(false);
    EXPECT_TRUE(ps->IsEmitting());
    EXPECT_FALSE(inner->IsEmitting());
}

TEST_F(ParticleSystemTest, BrokenEmittersNameTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"lifetime": [1, 2]})", "field rate: an emitter needs a rate or at least one burst"},
        {R"({"rate": 5, "lifetime": [2, 1]})", "field lifetime: expected [min, max]"},
        {R"({"rate": 5, "shape": "cube"})", "field shape: expected"},
        {R"({"rate": 5, "sprite": "fx/nothing-here"})", "field sprite: no art"},
        {R"({"rate": 5, "startColor": "red"})", "field startColor: expected a colour"},
    };
    for (const Case& c : cases) {
        // The refusal must name both the source given as the last argument and the field at fault,
        // so that whoever wrote the emitter can find the mistake.
        EXPECT_TRUE(test::RefusedNaming([&] { EmitterData::FromText(c.json, "bad", "emitters/bad.json"); },
                                        {"emitters/bad.json", c.message}))
            << c.json;
    }
}

} // namespace
} // namespace sw
