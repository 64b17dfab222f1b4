#pragma once

#include "platform/base/Handle.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace sw {

class Animator;
class SpriteRenderer;
class Tile;

// A piece of a tile's look that grows in and goes out through its animator's "AnimState": the
// building, the trunk, the root pieces. A change runs for the piece's transition time, and ends at
// once where the piece is not shown (a hidden tile has no time to show).
class AnimatedLayer : public Component {
public:
    Ref<Tile> parentTile;
    Ref<Animator> animator;
    Ref<SpriteRenderer> sprite;

    virtual void EndTransformIn() = 0;
    virtual void EndTransformOut() = 0;

protected:
    explicit AnimatedLayer(float transitionTime) : transitionTime(transitionTime) {}

    // Finds the sprite and the animator on its own object when none was given.
    void Awake() override;
    bool HasFrameHooks() const override { return false; }

    void SetAnimState(int value);
    // Ends the change in or out after the transition time, or at once on an object not shown; an
    // object already hidden has nothing to end.
    void FinishTransform(bool in);

private:
    Routine WaitIn();
    Routine WaitOut();

    float transitionTime;
};

} // namespace sw
