#pragma once

#include "presentation/tile/AnimatedLayer.h"
#include "presentation/tile/RootSide.h"

#include <string>

namespace sw {

class Tile;

// One piece of the root network on a tile: a side piece runs to the edge it shares with a
// neighbour and is drawn exactly when both tiles are friendly and neither is an altar; the centre
// piece is the knot under a friendly structure other than roots and altars. The facing piece of
// the neighbour comes and goes with it.
//
// "AnimState": 0 reached from the neighbour, 1 grown from its own tile, 2 settled (after 1 s),
// 3 going with its own tile, 4 going with the neighbour (hidden after 1 s).
class LayerRoot : public AnimatedLayer {
public:
    LayerRoot();

    RootSide side = RootSide::CENTER;
    std::string rootAnimator;
    bool connected = false;

    // The neighbour this piece reaches (none for the centre), found once.
    Tile* GetConnectedTile();
    // The facing piece of that neighbour, found once.
    LayerRoot* GetConnectedRoot();
    // Whether the piece belongs on the map for its tile and its neighbour as they are now.
    bool QualifiesNow();

    // `propagate`: the change is this tile's own (the facing piece follows).
    void StartTransformIn(bool propagate);
    void EndTransformIn() override;
    void StartTransformOut(bool propagate);
    void EndTransformOut() override;
    void UpdateColors();

private:
    Ref<LayerRoot> connectedRoot;
    Ref<Tile> connectedTile;
};

} // namespace sw
