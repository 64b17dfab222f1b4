#include "presentation/tile/LayerTerrain.h"

#include "core/LevelHub.h"
#include "map/Tile.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/ColorLogic.h"
#include "presentation/tile/LayerSprite.h"

#include <algorithm>
#include <cstdint>

namespace sw {

namespace {

constexpr float kSameColor = 1e-10f;

// The shade of a tile comes from the look's own sequence, never from the game's random numbers:
// a seeded level plays the same with a window or without one.
uint32_t NextShadeDraw() {
    static uint64_t state = 0x2545f4914f6cdd1dull;
    state += 0x9e3779b97f4a7c15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

} // namespace

void LayerTerrain::Awake() {
    if (!sprite) {
        sprite = Ref<SpriteRenderer>(gameObject()->GetComponent<SpriteRenderer>());
    }
    ColorLogic* colors = ColorLogic::OfHub();
    int32_t shades = colors != nullptr ? colors->colorRange : 1;
    range = static_cast<int32_t>(NextShadeDraw() % static_cast<uint32_t>(std::max(1, shades)));
    LoadShades();
    activeColor = desertColor;
    SetLayerColor(sprite.Get(), activeColor);
}

void LayerTerrain::LoadShades() {
    if (ColorLogic* colors = ColorLogic::OfHub()) {
        darkColor = colors->DarkShade(range);
        desertColor = colors->DesertShade(range);
        grassColor = colors->GrassShade(range);
    }
}

bool LayerTerrain::TileShown() const {
    const Tile* t = parentTile.Get();
    return t != nullptr && t->gameObject()->ActiveSelf();
}

void LayerTerrain::UpdateTerrain() {
    Tile* t = parentTile.Get();
    if (t == nullptr) {
        return;
    }
    bool enemyTile = t->IsEnemyTile();
    Color target = desertColor;
    if (t->IsConnected(true) && !t->gameObject()->CompareTag("Enemy") && !enemyTile) {
        target = grassColor;
    } else if (t->IsConnected(false) || enemyTile) {
        target = darkColor;
    }
    if (ColorDistanceSq(target, activeColor) >= kSameColor) {
        activeColor = target;
        change = timeChange;
        Wake();
    }
    // A hidden tile has nothing to blend: it shows its ground when it appears.
    if (change > 0 && !TileShown()) {
        SetLayerColor(sprite.Get(), activeColor);
        change = 0;
    }
}

void LayerTerrain::Update() {
    if (!(change > 0)) {
        Sleep(); // until the next blend: most of the map's ground stands still
        return;
    }
    LevelHub* hub = LevelHub::Instance();
    // Before the game starts the frame time is 0: blends wait for the start.
    change -= hub != nullptr ? hub->DeltaTime() : 0.f;
    SpriteRenderer* s = sprite.Get();
    if (s == nullptr) {
        change = 0;
        return;
    }
    if (change > 0 && ColorDistanceSq(s->color, activeColor) >= kSameColor) {
        float k = std::clamp(change / timeChange, 0.f, 1.f);
        const Color& c = s->color;
        SetLayerColor(s, Color(activeColor.r + (c.r - activeColor.r) * k,
                               activeColor.g + (c.g - activeColor.g) * k,
                               activeColor.b + (c.b - activeColor.b) * k, 1));
    } else {
        SetLayerColor(s, activeColor);
        change = 0;
    }
}

void LayerTerrain::UpdateColors() {
    Color oldDark = darkColor, oldDesert = desertColor, oldGrass = grassColor;
    LoadShades();
    if (ColorDistanceSq(activeColor, oldDark) < kSameColor) {
        activeColor = darkColor;
    } else if (ColorDistanceSq(activeColor, oldDesert) < kSameColor) {
        activeColor = desertColor;
    } else if (ColorDistanceSq(activeColor, oldGrass) < kSameColor) {
        activeColor = grassColor;
    }
    if (!TileShown() || !(change > 0)) {
        SetLayerColor(sprite.Get(), activeColor);
    }
}

} // namespace sw
