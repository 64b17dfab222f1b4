#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class SpriteRenderer;

// The smoke that flies from a newly placed dark barracks to the player's tree, showing where its
// units will come from. Once there it stops emitting and goes when its last puff has faded.
class DarkTrail : public Component {
public:
    Ref<SpriteRenderer> pr;
    // Tiles per second; set on the template.
    float speed = 0;
    Vec2 direction;
    // Seconds the puffs linger after the emission stops; set on the template.
    float fadeTime = 0;
    bool emitting = true;

    // The particles are still to be seen.
    bool IsAlive() const { return emitting || fade > 0; }

protected:
    void Start() override;
    void Update() override;

private:
    Vec2 SagePoint() const;
    float fade = 0;
};

} // namespace sw
