#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace sw {

class Tile;

// Arrows on the map itself: a short blink over a structure under attack, and, while a lesson asks
// for it, over the tiles where the player should build a protector, seeders or purifiers. Shared
// by both canvases.
class ReminderPanel : public Component {
public:
    ObjRef protectorArrow;
    // Pools: each placement takes the next arrow; more deposits than arrows get none.
    std::vector<ObjRef> seederArrows;
    std::vector<ObjRef> purifyArrows;
    std::string damageArrowPrefab;
    float timeProtector = 0;
    float maxTimeProtector = 8;
    float timeSeeder = 0;
    float maxTimeSeeder = 30;
    float timePurify = 0;
    float maxTimePurify = 30;

    // A new level: the first reminder comes two seconds after its lesson begins.
    void Init();
    void Show(bool show);
    void HideArrows();
    // One blink of an arrow over a tile.
    void SetArrowPos(GameObject* arr, const Tile& t);
    // An arrow over a structure under attack, gone after its blink.
    void PlaceDamage(Tile& t);
    // Where the protector lesson points: beside the altar that guards the first arrival's road.
    static Tile* ProtectorTile();

protected:
    void Update() override;

private:
    void RemindClassic();
    void RemindDefend();
    // Adds this frame's time to a reminder's clock; true (and the clock reduced) when it fires.
    static bool Tick(float& clock, float period);
    static void Deactivate(const std::vector<ObjRef>& pool);
    // One arrow of the pool per deposit of the type, in the grid's order, while arrows remain.
    void PlacePool(const std::vector<ObjRef>& pool, bool purify);
};

} // namespace sw
