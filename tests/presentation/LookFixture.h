/*
 * Builds on the tile fixture a level whose tiles come from a registered template, for tests that
 * look at colours, layers and animations. SetUp fixes the tile size and palette, derives the shade
 * ranges and registers the template; MakeLookGrid then instantiates it for a whole grid and runs
 * one frame. The static accessors go from a Tile to its TilePresenter and on to a layer, so they
 * suit tiles made this way.
 */
#pragma once

#include "map/TileFixture.h"

#include "platform/draw/Animator.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Templates.h"
#include "presentation/ParticleLogic.h"
#include "presentation/PresentationContent.h"
#include "presentation/particles/ParticleController.h"
#include "presentation/tile/LayerResource.h"
#include "presentation/tile/LayerRoot.h"
#include "presentation/tile/LayerStructure.h"
#include "presentation/tile/LayerTerrain.h"
#include "presentation/tile/LayerTrunk.h"
#include "presentation/tile/TilePresenter.h"
#include "presentation/tile/TileTemplate.h"

#include <string>

namespace sw::test {

// The tile rules' small level with the tiles made from the real template, so that every tile has
// its layers, and the level's particle effects.
class LookFixture : public TileFixture {
protected:
    void SetUp() override {
        TileFixture::SetUp();
        ui.tileSizeX = 1;
        ui.tileSizeY = 0.5f;
        Color::FromHex("#ffd869", ui.seederColor);
        Color::FromHex("#c9f7ff", ui.purifyColor);
        Color::FromHex("#5d4c80", ui.darkColor);
        Color::FromHex("#8f6fc9", ui.darkSageColor);
        Color::FromHex("#a58ad6", ui.darkBarracksColor);
        Color::FromHex("#b98ae6", ui.darkProtectorColor);
        Color::FromHex("#9d86c4", ui.darkAltarColor);
        // The shades are worked out from the palette, so this has to follow the colours set above;
        // darkRange, for one, is spread around ui.darkColor.
        Colors().GenerateRangeColors(true);
        hub->particleLogic =
            Ref<ParticleLogic>(GameObject::Create("ParticleLogic")->AddComponent<ParticleLogic>());
        // Takes the tile sizes and colours from ui as set above, and has to run before
        // MakeLookGrid, which instantiates the template by name.
        TileTemplate::Register(*PresentationContent::Shared().tileLayers, ui);
    }

    // A w x h grid of shown road tiles with their layers; the game has started.
    void MakeLookGrid(int w, int h) {
        grid->tiles.assign(static_cast<size_t>(w), {});
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                Tile* t =
                    Templates::Instantiate(TileTemplate::kName, grid->gameObject())->GetComponent<Tile>();
                // Half a tile size per step gives a diamond layout: tile (2, 1) stands at (1.5,
                // -0.25).
                t->gameObject()->localPosition = {0.5f * static_cast<float>(x + y),
                                                  0.25f * static_cast<float>(y - x), 0};
                t->posX = x;
                t->posY = y;
                t->inRoad = true;
                t->standingTile = Ref<Tile>(t);
                // The order rises as a tile's y position falls: (2, 1) gets 101, (0, 2) gets 98.
                t->SetOrderInLayer(100 + x - y);
                grid->tiles[static_cast<size_t>(x)].push_back(t);
            }
        }
        grid->centerTile = Ref<Tile>(At(w / 2, h / 2));
        State().tileSize = {w, h};
        State().gameStarted = true;
        device.Step();
    }

    // Dereferences without a null check, so the tile must carry a TilePresenter.
    static TilePresenter& View(const Tile* t) { return *t->gameObject()->GetComponent<TilePresenter>(); }
    static LayerStructure& Building(const Tile* t) { return *View(t).structureLayer; }
    static LayerTrunk& Trunk(const Tile* t) { return *View(t).trunkLayer; }
    static LayerTerrain& Ground(const Tile* t) { return *View(t).terrainLayer; }
    static LayerResource& Sign(const Tile* t) { return *View(t).resourcesLayer; }
    static LayerRoot& Root(const Tile* t, RootSide side) { return *View(t).RootOn(side); }

    static bool Shown(const Component& layer) { return layer.gameObject()->ActiveSelf(); }
    // The "AnimState" of a layer's animator, or -1 while the layer is hidden.
    template <class L>
    static int AnimOf(const L& layer) {
        if (!Shown(layer)) {
            return -1;
        }
        return layer.animator->GetInteger("AnimState");
    }
};

} // namespace sw::test
