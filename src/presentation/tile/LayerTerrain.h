#pragma once

#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

class SpriteRenderer;
class Tile;

// The ground of a tile: grass where the player's network reaches, dark where the enemy holds or
// the ground is dark, desert elsewhere. Each kind comes in the shade at the tile's own `range`, so
// that neighbouring tiles differ slightly; a change of kind blends over `timeChange` seconds of
// game time.
class LayerTerrain : public Component {
public:
    Color grassColor = Color::White();
    Color darkColor = Color::White();
    Color desertColor = Color::White();
    Ref<Tile> parentTile;
    Ref<SpriteRenderer> sprite;
    Color activeColor = Color::White();
    // Seconds left of the blend.
    float change = 0;
    float timeChange = 1;
    // Index into the theme's shades.
    int32_t range = 0;

    void UpdateTerrain();
    // A theme change: the three colours come from the current shades, and a tile showing one of
    // the old ones shows the new one of the same kind.
    void UpdateColors();

protected:
    void Awake() override;
    void Update() override;

private:
    void LoadShades();
    bool TileShown() const;
};

} // namespace sw
