#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class ParticleSystem;

// The smoke that flies from a newly placed dark barracks to the player's tree, showing where its
// units will come from. Once there it stops emitting and goes when its last puff has faded.
class DarkTrail : public Component {
public:
    // The trail's smoke; every particle system under the trail's object stops with it.
    Ref<ParticleSystem> ps;
    // Tiles per second; set on the trail's template.
    float speed = 0;
    Vec2 direction;

    // Some particle of the trail is still to be seen, or still to come.
    bool IsAlive() const;

protected:
    void Start() override;
    void Update() override;

private:
    Vec2 SagePoint() const;
    void Stop();
    bool emitting = true;
};

} // namespace sw
