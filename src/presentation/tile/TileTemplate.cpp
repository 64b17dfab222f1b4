/*
 * Registers a factory that puts together a whole tile each time one is asked for. It makes the
 * tile's object with its rules, its diamond and its presenter, then one child for each layer, and
 * wires the references between them by hand. The presenter ends up holding every layer, and the
 * layers that follow the tile's state hold the tile. The factory works from its own copies of the
 * settings, so later changes to the arguments of Register do not reach it.
 */
#include "presentation/tile/TileTemplate.h"

#include "core/SortingLayer.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "platform/draw/Animator.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "presentation/tile/ConfigTileLayers.h"
#include "presentation/tile/LayerHighlight.h"
#include "presentation/tile/LayerResource.h"
#include "presentation/tile/LayerRoot.h"
#include "presentation/tile/LayerStructure.h"
#include "presentation/tile/LayerTerrain.h"
#include "presentation/tile/LayerTrunk.h"
#include "presentation/tile/TilePresenter.h"

namespace sw {

namespace {

// A child of the tile with its sprite; layers that start hidden are made inactive before their
// components arrive, so that each wakes only when it is first shown.
SpriteRenderer* LayerObject(GameObject* tile, const char* name, const std::string& art, SortingLayer layer,
                            bool startsActive) {
    GameObject* g = GameObject::Create(name, tile);
    g->SetActive(startsActive);
    auto* sr = g->AddComponent<SpriteRenderer>();
    sr->sprite = art;
    sr->sortingLayer = LayerIndex(layer);
    return sr;
}

// The animator goes on the object that already carries the sprite, so the two are found together
// on one layer.
Animator* AnimatorOn(SpriteRenderer* sr, const std::string& controller) {
    auto* a = sr->gameObject()->AddComponent<Animator>();
    a->SetController(controller);
    return a;
}

// These sides, the names below and the configured root sprites are read with one index, so all
// three must keep the same order. A larger kRootSides without new entries would add further CENTER
// pieces with null names.
const RootSide kSides[ConfigTileLayers::kRootSides] = {RootSide::CENTER, RootSide::LEFT, RootSide::RIGHT,
                                                       RootSide::TOP, RootSide::BOTTOM};
const char* const kRootNames[ConfigTileLayers::kRootSides] = {"RootCenter", "RootLeft", "RootRight",
                                                              "RootTop", "RootBottom"};

} // namespace

void TileTemplate::Register(const ConfigTileLayers& layers, const ConfigUI& ui) {
    // Copied because the factory runs later, whenever a tile is made, when the references passed
    // to Register may no longer be valid.
    ConfigTileLayers c = layers;
    Vec2 diamond{ui.tileSizeX, ui.tileSizeY};
    Templates::Register(kName, [c, diamond](GameObject* parent) {
        GameObject* g = GameObject::Create(kName, parent);
        auto* tile = g->AddComponent<Tile>();
        g->AddComponent<PolygonCollider2D>()->SetDiamond(diamond.x, diamond.y);
        auto* view = g->AddComponent<TilePresenter>();
        // The tile and its presenter refer to each other: the presenter reads type and order from
        // the tile, and the tile holds its look as a TileView.
        view->tile = Ref<Tile>(tile);
        tile->view = Ref<TileView>(view);

        SpriteRenderer* ground = LayerObject(g, "Terrain", c.terrainSprite, SortingLayer::GROUND, true);
        // This child is active from the start, so the layer may wake before `sprite` is assigned
        // below. LayerTerrain::Awake then looks for the renderer on its own object, which is why
        // the renderer has to be added first.
        auto* terrain = ground->gameObject()->AddComponent<LayerTerrain>();
        terrain->parentTile = Ref<Tile>(tile);
        terrain->sprite = Ref<SpriteRenderer>(ground);
        terrain->timeChange = c.terrainTimeChange;
        view->terrainLayer = Ref<LayerTerrain>(terrain);

        SpriteRenderer* highlight =
            LayerObject(g, "Highlight", c.highlightSprite, SortingLayer::HIGHLIGHT, false);
        highlight->gameObject()->AddComponent<LayerHighlight>();
        // The tile gets the object itself, to show or hide; the presenter gets only the renderer,
        // for the sorting order.
        tile->highlightLayer = ObjRef(highlight->gameObject());
        view->highlightSprite = Ref<SpriteRenderer>(highlight);

        SpriteRenderer* sign = LayerObject(g, "Resource", c.seedsSprite, SortingLayer::DECALS, false);
        auto* resource = sign->gameObject()->AddComponent<LayerResource>();
        resource->sprite = Ref<SpriteRenderer>(sign);
        resource->parentTile = Ref<Tile>(tile);
        resource->waterResources = c.waterSprite;
        resource->nutrientsResources = c.nutrientsSprite;
        resource->seedsResources = c.seedsSprite;
        resource->purifyResources = c.purifySprite;
        view->resourcesLayer = Ref<LayerResource>(resource);

        // The side pieces first: the knot in the middle is drawn over them.
        for (int i = ConfigTileLayers::kRootSides - 1; i >= 0; --i) {
            // The pieces are added as BOTTOM, TOP, RIGHT, LEFT, CENTER. SetOrderInLayer gives them
            // all one sorting order, so it is this order of creation that sets the knot apart.
            auto k = static_cast<size_t>(i);
            SpriteRenderer* sr = LayerObject(g, kRootNames[k], c.rootSprites[k], SortingLayer::DECALS, false);
            auto* root = sr->gameObject()->AddComponent<LayerRoot>();
            root->side = kSides[k];
            root->rootAnimator = c.rootController;
            root->parentTile = Ref<Tile>(tile);
            root->sprite = Ref<SpriteRenderer>(sr);
            root->animator = Ref<Animator>(AnimatorOn(sr, c.rootController));
            view->rootLayer.emplace_back(root);
        }

        SpriteRenderer* stem = LayerObject(g, "Trunk", c.trunkSprite, SortingLayer::OBJECTS, false);
        auto* trunk = stem->gameObject()->AddComponent<LayerTrunk>();
        trunk->trunkAnimator = c.trunkController;
        trunk->parentTile = Ref<Tile>(tile);
        trunk->sprite = Ref<SpriteRenderer>(stem);
        trunk->animator = Ref<Animator>(AnimatorOn(stem, c.trunkController));
        view->trunkLayer = Ref<LayerTrunk>(trunk);

        // Sprite and controller both depend on the building's type, so the sprite starts empty and
        // the animator below gets no controller. The layer receives the table of looks by type
        // instead.
        SpriteRenderer* building = LayerObject(g, "Structure", "", SortingLayer::OBJECTS, false);
        auto* structure = building->gameObject()->AddComponent<LayerStructure>();
        for (const auto& [type, look] : c.structures) {
            structure->looks[type] = {look.sprite, look.controller};
        }
        structure->parentTile = Ref<Tile>(tile);
        structure->sprite = Ref<SpriteRenderer>(building);
        structure->animator = Ref<Animator>(building->gameObject()->AddComponent<Animator>());
        view->structureLayer = Ref<LayerStructure>(structure);

        // A bare point without a sprite, raised above the tile's origin by the configured height;
        // as a child it moves along with the tile.
        GameObject* aim = GameObject::Create("BulletTarget", g);
        aim->localPosition = {0, c.bulletTargetHeight, 0};
        tile->bulletTarget = ObjRef(aim);
        return g;
    });
}

} // namespace sw
