#pragma once

#include "map/TileView.h"
#include "platform/base/Handle.h"
#include "presentation/tile/RootSide.h"

#include <vector>

namespace sw {

class LayerResource;
class LayerRoot;
class LayerStructure;
class LayerTerrain;
class LayerTrunk;
class SpriteRenderer;
class Tile;

// The layers of one tile, stacked on its object: terrain, deposit sign, the five root pieces,
// trunk and building (the highlight the tile sets itself). It turns the tile's changes into theirs
// and shows the births and deaths of structures.
class TilePresenter : public TileView {
public:
    Ref<Tile> tile;
    Ref<LayerTerrain> terrainLayer;
    Ref<LayerResource> resourcesLayer;
    std::vector<Ref<LayerRoot>> rootLayer;
    Ref<LayerTrunk> trunkLayer;
    Ref<LayerStructure> structureLayer;
    Ref<SpriteRenderer> highlightSprite;

    LayerRoot* RootOn(RootSide side) const;

    void SetOrderInLayer(int32_t order) override;
    void SetFadeAlpha(float alpha) override;
    void StartTransformIn(bool immediate) override;
    void StartTransformOut(bool immediate) override;
    void EndTransformIn();
    void EndTransformOut();
    void UpdateColors() override;
    void UpdateTerrain() override;
    void UpdateResource() override;
    void ShowTransformParticles(TileType oldType, bool built) override;

protected:
    bool HasFrameHooks() const override { return false; }

private:
    // The sprites that fade in with the tile: every layer but the highlight.
    std::vector<SpriteRenderer*> FadingSprites() const;
};

} // namespace sw
