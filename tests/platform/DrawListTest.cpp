#include "support/EngineFixture.h"

#include "platform/draw/DrawList.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace sw {
namespace {

class DrawListTest : public test::EngineFixture {
protected:
    SpriteRenderer* Sprite(const std::string& name, int layer, int order, GameObject* parent = nullptr) {
        auto* s = GameObject::Create(name, parent)->AddComponent<SpriteRenderer>();
        s->sprite = "tiles/" + name;
        s->sortingLayer = layer;
        s->sortingOrder = order;
        return s;
    }
    static std::string Drawn(const DrawList& list) {
        std::string out;
        for (const DrawItem& item : list.Items()) {
            out += (out.empty() ? "" : " ") + item.component->gameObject()->name;
        }
        return out;
    }
};

// Layer, then order, then the order of creation, whatever slots the sprites took after others
// were destroyed; hidden objects, disabled renderers and empty sprites are not drawn, and a sprite
// shown again is drawn in its old place.
TEST_F(DrawListTest, SpritesSortByLayerOrderAndCreationAndOnlyVisibleOnesAreDrawn) {
    SpriteRenderer* doomed = Sprite("doomed", 0, 5);
    Sprite("old", 0, 5);
    SpriteRenderer* top = Sprite("top", 1, 0);
    Sprite("front", 0, 9);
    device.Step();
    doomed->gameObject()->Destroy();
    device.Step();
    Sprite("new", 0, 5); // in the slot the destroyed sprite left, below old's
    GameObject* tile = GameObject::Create("tile");
    Sprite("hiddenChild", 0, 1, tile);
    tile->SetActive(false);
    Sprite("empty", 0, 1)->sprite.clear();
    top->SetEnabled(false);
    DrawList list;
    list.Build();
    EXPECT_EQ(Drawn(list), "old new front");
    top->SetEnabled(true);
    tile->SetActive(true);
    list.Build();
    EXPECT_EQ(Drawn(list), "hiddenChild old new front top");
}

} // namespace
} // namespace sw
