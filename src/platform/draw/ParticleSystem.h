#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/draw/EmitterData.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

// A particle effect on its object, emitting as its EmitterData says. The simulation is device
// independent (and runs headless); the device draws the live particles.
class ParticleSystem : public Component {
public:
    Drawn DrawnAs() const override { return Drawn::PARTICLES; }
    struct Particle {
        Vec2 position; // world units (or relative to the object when not world-space)
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        float rotation = 0;
        float spin = 0;
        Color color;
    };

    EmitterData data;
    // The drawer's look-up of `data.sprite` in the catalog.
    mutable SpriteLookup artLookup;
    // The colour every new particle starts with; taken from the data and changed by the game.
    Color startColor = Color::White();
    // Plays by itself in its first frame (so fields set after AddComponent still count).
    bool playOnAwake = true;
    bool unscaledTime = false;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // Takes the emitter authored in assets/anim/emitters/NAME.json; false when it is missing.
    bool SetEmitter(const std::string& name);
    void SetData(const EmitterData& d);

    // Each acts on this system and, with `withChildren`, on every system below its object.
    void Play(bool withChildren = true);
    // Stops emitting; the live particles finish their lives.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emitting or has live particles.
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return playing; }
    bool IsEmitting() const { return playing && emitting; }
    void Emit(int count);

    const std::vector<Particle>& Particles() const { return particles; }
    size_t ParticleCount() const { return particles.size(); }
    float Time() const { return elapsed; }
    void Simulate(float seconds);

    // Colour and size of a particle now (blended over its life).
    Color ColorOf(const Particle& p) const;
    float SizeOf(const Particle& p) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float NextFloat(float lo, float hi);
    void Spawn();
    void PlaySelf();

    std::vector<Particle> particles;
    bool playing = false;
    bool emitting = false;
    float elapsed = 0;
    float rateCarry = 0;
    size_t nextBurst = 0;
    uint64_t rng = 0;
};

} // namespace sw
