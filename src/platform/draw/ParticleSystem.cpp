/*
 * Runs particle effects on the CPU: Update picks a time step and Simulate moves the live
 * particles, drops the ended ones, then emits new ones through Emit and Spawn. Emission is driven
 * by `elapsed`, `nextBurst` and `rateCarry`, which PlaySelf resets together. Stopping ends only
 * the emission, so live particles still run out their lives. ColorOf and SizeOf work out a
 * particle's look from its age on demand and store nothing.
 */
#include "platform/draw/ParticleSystem.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {
// Every system gets its own stream so that effects never disturb the game's random numbers.
uint64_t NextSeed() {
    static uint64_t counter = 0x9e3779b97f4a7c15ull;
    counter += 0x9e3779b97f4a7c15ull;
    return counter;
}
} // namespace

// When the load fails, the current data and start colour stay in place.
bool ParticleSystem::SetEmitter(const std::string& name) {
    const EmitterData* d = EmitterData::Load(name);
    if (d == nullptr) {
        return false;
    }
    SetData(*d);
    return true;
}

void ParticleSystem::SetData(const EmitterData& d) {
    // A full copy, so the system does not depend on the emitter cache. The start colour is
    // overwritten too: a tint has to be set after this call, not before it.
    data = d;
    startColor = d.startColor;
}

void ParticleSystem::Awake() {
    rng = NextSeed();
}

void ParticleSystem::Start() {
    if (playOnAwake) {
        PlaySelf();
    }
}

float ParticleSystem::NextFloat(float lo, float hi) {
    // splitmix64: small, fast, and good enough for sparks.
    uint64_t z = (rng += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The top 24 bits over 2^24 give a value from 0 up to but not including 1, which a float holds
    // exactly. If those bits are 8388608, u is 0.5, and a range of 2 to 4 yields 3.
    float u = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return lo + (hi - lo) * u;
}

void ParticleSystem::PlaySelf() {
    // Playing a system that still emits does not restart it. One that was stopped or ran out
    // begins again at time zero and keeps its live particles.
    if (playing && emitting) {
        return;
    }
    playing = true;
    emitting = true;
    elapsed = 0;
    rateCarry = 0;
    nextBurst = 0;
}

template <class F>
static void ForSystems(ParticleSystem& self, bool withChildren, F f) {
    if (!withChildren) {
        f(self);
        return;
    }
    for (ParticleSystem* ps : self.gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        f(*ps);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    // Simulate still ages and moves the live particles, but returns before its emission part.
    ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    // Emission is left as it was, so a playing system fills up again in later steps.
    ForSystems(*this, withChildren, [](ParticleSystem& ps) { ps.particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& ps) {
        return ps.IsEmitting() || !ps.particles.empty();
    };
    if (!withChildren) {
        return alive(*this);
    }
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        if (alive(*ps)) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::Spawn() {
    // At the limit a new particle is dropped, not queued, and no live one makes room for it: with
    // a limit of 100 and 90 alive, a burst of 40 adds 10.
    if (particles.size() >= static_cast<size_t>(data.maxParticles)) {
        return;
    }
    Particle p;
    // The spread lies half to each side of the centre: direction 90 with angle 60 gives 60 to 120
    // degrees.
    float dirDeg = data.direction + NextFloat(-0.5f, 0.5f) * data.angle;
    float dir = dirDeg * kDeg2Rad;
    Vec2 unit{std::cos(dir), std::sin(dir)};
    Vec2 origin;
    switch (data.shape) {
    case EmitterData::Shape::POINT:
        break;
    case EmitterData::Shape::CIRCLE: {
        float a = NextFloat(0, 2 * kPi);
        // The square root spreads the points evenly over the disc's area; a plain random radius
        // would crowd them at the centre. A draw of 0.25 lands at half the radius, and a quarter
        // of the area lies within that.
        float r = data.radius * std::sqrt(NextFloat(0, 1));
        origin = {std::cos(a) * r, std::sin(a) * r};
        break;
    }
    case EmitterData::Shape::EDGE:
        origin = {NextFloat(-data.radius, data.radius), 0};
        break;
    }
    if (data.worldSpace) {
        // Converted once, at birth, so later moves of the object do not carry the particle along.
        GameObject* g = gameObject();
        Vec3 w = g->TransformPoint({origin.x, origin.y, 0});
        origin = {w.x, w.y};
    }
    p.position = origin;
    p.velocity = unit * NextFloat(data.speedMin, data.speedMax);
    p.lifetime = NextFloat(data.lifetimeMin, data.lifetimeMax);
    p.size = NextFloat(data.sizeMin, data.sizeMax);
    p.rotation = NextFloat(data.rotationMin, data.rotationMax);
    p.spin = NextFloat(data.spinMin, data.spinMax);
    // A later change of startColor does not alter this particle's own start, though ColorOf then
    // takes its end from the new colour.
    p.color = startColor;
    particles.push_back(p);
}

// Works whether or not the system is playing; a zero or negative count adds nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        Spawn();
    }
}

void ParticleSystem::Simulate(float dt) {
    // A step of zero leaves everything as it is, so even a burst at time 0 waits for the first
    // positive step.
    if (dt <= 0) {
        return;
    }
    // One pass: the living move on and close ranks, in their order, over those that ended.
    const Vec2 fall = data.gravity * dt;
    const bool drag = data.drag > 0;
    // With drag 0.5 and a step of 0.1, 0.95 of the speed is kept. The floor at zero stops a long
    // step from reversing the motion: drag 4 over 0.5 seconds would give -1.
    const float keep = drag ? std::max(0.f, 1.f - data.drag * dt) : 1.f;
    // If the particles at 1 and 3 of five have ended, 2 moves to 1 and 4 to 2, and the list
    // shrinks to three.
    size_t kept = 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        p.age += dt;
        p.velocity += fall;
        if (drag) {
            p.velocity = p.velocity * keep;
        }
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        if (!(p.age >= p.lifetime)) {
            if (kept != i) {
                particles[kept] = p;
            }
            ++kept;
        }
    }
    particles.resize(kept);
    // Emission follows the move, so particles born in this step keep age 0 and their birthplace
    // until the next one.
    if (!IsEmitting()) {
        return;
    }
    elapsed += dt;
    while (nextBurst < data.bursts.size() && data.bursts[nextBurst].time <= elapsed) {
        Emit(data.bursts[nextBurst].count);
        ++nextBurst;
    }
    // The fraction is carried over so that low rates are not lost to rounding. At rate 10 with
    // steps of 0.25, the first gives 2.5, emits 2 and carries 0.5; the next reaches 3 and emits 3.
    rateCarry += data.rate * dt;
    int n = static_cast<int>(rateCarry);
    rateCarry -= static_cast<float>(n);
    Emit(n);
    if (elapsed >= data.duration) {
        if (data.loop) {
            // The overshoot counts towards the next round: with duration 1, an elapsed 1.25
            // becomes 0.25, and the bursts due by then go off in this same step.
            elapsed = std::fmod(elapsed, data.duration);
            nextBurst = 0;
            while (nextBurst < data.bursts.size() && data.bursts[nextBurst].time <= elapsed) {
                Emit(data.bursts[nextBurst].count);
                ++nextBurst;
            }
        } else {
            emitting = false;
        }
    }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1.f;
    // The end colour is authored against the data's own start colour; a changed start colour
    // keeps the same fade (alpha) and carries its hue through to the end.
    Color end = data.endColor;
    if (!(startColor == data.startColor)) {
        end = startColor.WithAlpha(data.endColor.a);
    }
    return Color::Lerp(p.color, end, t);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    // A lifetime of zero counts as finished, which avoids dividing by it. Halfway through life
    // with endSize 0.3, a size of 0.1 becomes 0.1 * (1 - 0.7 * 0.5) = 0.065.
    float t = p.lifetime > 0 ? Clamp01(p.age / p.lifetime) : 1.f;
    return p.size * (1.f + (data.endSize - 1.f) * t);
}

void ParticleSystem::Update() {
    const auto& time = Engine::Get().GetTime();
    Simulate(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace sw
