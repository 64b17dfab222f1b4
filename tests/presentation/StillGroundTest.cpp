#include "presentation/LookFixture.h"

#include "core/SortingLayer.h"
#include "platform/draw/Camera.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/StillChanges.h"

#include <functional>
#include <vector>

namespace sw {
namespace {

// The ground and the selection on it are the camera's still layers, as in the level: a renderer
// keeps their picture and draws it again only where StillChanges says it changed. Every way the
// game changes the ground must be marked there, and nothing else may be.
class StillGroundTest : public test::LookFixture {
protected:
    void SetUp() override {
        LookFixture::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        auto* camera = cam->AddComponent<Camera>();
        camera->stillLayerFirst = LayerIndex(SortingLayer::GROUND);
        camera->stillLayerLast = LayerIndex(SortingLayer::HIGHLIGHT);
        MakeLookGrid(8, 5);
        Sage(0, 0);
    }

    void Look() {
        list.Build();
        changes.Update(list);
    }
    // Frames until two in a row draw the same ground; false when it never rests within 10 s.
    bool Settle() {
        for (int i = 0; i < 300; ++i) {
            device.Step();
            Look();
            if (!changes.Everything() && changes.Changed().empty()) {
                return true;
            }
        }
        return false;
    }
    // Whether a rectangle marked changed holds this world point.
    bool Marked(Vec2 p) const {
        for (const Rect& r : changes.Changed()) {
            if (r.Contains(p)) {
                return true;
            }
        }
        return false;
    }
    static Vec2 Centre(const Tile* t) { return t->gameObject()->Position().XY(); }

    DrawList list;
    StillChanges changes;
};

TEST_F(StillGroundTest, EveryChangeOfTheGroundIsMarkedWhereItHappens) {
    Look();
    EXPECT_TRUE(changes.Everything()) << "the first look has nothing to compare with";
    ASSERT_TRUE(Settle());
    const DrawList::StillRange& still = list.Still();
    ASSERT_FALSE(still.Empty());
    for (size_t i = still.begin; i < still.end; ++i) {
        int layer = list.Items()[i].layer;
        EXPECT_TRUE(layer == LayerIndex(SortingLayer::GROUND) ||
                    layer == LayerIndex(SortingLayer::HIGHLIGHT));
    }

    struct Cause {
        const char* what;
        // Makes the change and gives the world point where it shows; `frames` are stepped after.
        std::function<Vec2()> make;
        int frames;
        // At most this many rectangles are marked: a change of one tile marks only its own
        // sprites (old and new place); a change of the network reaches as far as it does.
        size_t most;
    };
    Vec2 before;
    const std::vector<Cause> causes = {
        {"the ground blends to the colour of the network that reached it",
         [this] {
             At(1, 0)->TransformTileTo(TileType::ROOTS, false);
             return Centre(At(1, 1));
         },
         10, 100},
        {"the ground darkens beside the enemy",
         [this] {
             At(5, 3)->TransformTileTo(TileType::DARK_BARRACKS, false);
             At(5, 2)->UpdateTerrain();
             return Centre(At(5, 2));
         },
         10, 100},
        {"a tile goes out of sight",
         [this] {
             At(6, 4)->Show(false);
             return Centre(At(6, 4));
         },
         0, 1},
        {"a tile comes into sight and fades in",
         [this] {
             At(6, 4)->Show(true);
             return Centre(At(6, 4));
         },
         3, 100},
        {"a tile is highlighted",
         [this] {
             At(3, 2)->SetHighlight(3);
             return Centre(At(3, 2));
         },
         0, 1},
        {"a tile leaves its place (the old place)",
         [this, &before] {
             before = Centre(At(2, 3));
             At(2, 3)->gameObject()->localPosition.y += 0.3f;
             return before;
         },
         0, 2},
    };
    for (const Cause& c : causes) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Settle());
        Vec2 where = c.make();
        for (int i = 0; i < c.frames; ++i) {
            device.Step();
        }
        Look();
        EXPECT_TRUE(Marked(where));
        EXPECT_LE(changes.Changed().size(), c.most);
    }
}

TEST_F(StillGroundTest, WhatStandsOnTheGroundChangesNothingOfIt) {
    ASSERT_TRUE(Settle());
    // A walker on the layer of everything that stands, crossing the map.
    auto* walker = GameObject::Create("Walker")->AddComponent<SpriteRenderer>();
    walker->sprite = "tiles/ground";
    walker->sortingLayer = LayerIndex(SortingLayer::OBJECTS);
    for (int i = 0; i < 10; ++i) {
        walker->gameObject()->localPosition = {0.3f * static_cast<float>(i), 0, 0};
        walker->color.a = 0.1f * static_cast<float>(i);
        device.Step();
        Look();
        EXPECT_TRUE(changes.Changed().empty()) << "frame " << i;
    }
}

} // namespace
} // namespace sw
