#pragma once

#include "platform/base/Handle.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <string>

namespace sw {

class Animator;
class SpriteRenderer;
class Tile;

// The stem under every structure of a tree of either side. "AnimState": 0 growing, 1 standing
// (after 1 s), 2 withering (hidden after 1 s).
class LayerTrunk : public Component {
public:
    std::string trunkAnimator;
    Ref<Tile> parentTile;
    Ref<Animator> animator;
    Ref<SpriteRenderer> sprite;

    void StartTransformIn();
    void EndTransformIn();
    void StartTransformOut();
    void EndTransformOut();
    void UpdateColors();

protected:
    void Awake() override;
    bool HasFrameHooks() const override { return false; }

private:
    void SetAnimState(int value);
    Routine WaitIn();
    Routine WaitOut();
};

} // namespace sw
