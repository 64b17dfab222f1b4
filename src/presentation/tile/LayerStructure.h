#pragma once

#include "map/TileType.h"
#include "platform/base/Handle.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

#include <map>
#include <string>

namespace sw {

class Animator;
class SpriteRenderer;
class Tile;

// The building on a tile, animated by the controller of its kind. "AnimState": 0 appearing,
// 1 standing (after 1.5 s), 2 vanishing (hidden after 1.5 s).
class LayerStructure : public Component {
public:
    struct Look {
        std::string sprite;
        std::string controller;
    };
    // The sprite and controller of every type with a building; any other type has none.
    std::map<TileType, Look> looks;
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
