#pragma once

#include "combat/BulletType.h"
#include "combat/FindTargetElement.h"
#include "combat/SpawnedUnits.h"
#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <deque>
#include <string>
#include <vector>

namespace sw {

class Bullet;
class DarkHeavy;
class DarkSoldier;
class GameElement;
class Heavy;
class Soldier;
class Tile;
class Unit;
struct UnitData;

// What combat shares: the active elements of each side, the target-search queue answered one
// request per frame, the hand-over of targets when an element dies, and the pools of units and
// bullets.
class UnitLogic : public Component {
public:
    SpawnedUnits spawnedUnits;
    // The player's standing structures and units, and the dark side's.
    std::vector<Ref<GameElement>> activeFriendlies;
    std::vector<Ref<GameElement>> activeEnemies;
    std::deque<FindTargetElement> findTargetQueue;
    // The search routine is running.
    bool lookingForTarget = false;
    std::vector<Ref<Bullet>> bullets;
    std::vector<Ref<Soldier>> soldiers;
    std::vector<Ref<DarkSoldier>> darkSoldiers;
    std::vector<Ref<Heavy>> heavies;
    std::vector<Ref<DarkHeavy>> darkHeavies;

    // Clears every unit and bullet for a new level.
    void Init();
    // Rebuilds the units of a restored level.
    void PlaceLoadedUnits(const std::vector<UnitData>& unitsData);

    Soldier* GetSoldier(bool immediate);
    Heavy* GetHeavy(bool immediate);
    DarkSoldier* GetDarkSoldier(bool immediate);
    DarkHeavy* GetDarkHeavy(bool immediate);
    void PoolUnit(Unit* u);
    Bullet* GetBullet(BulletType type);
    void PoolBullet(Bullet* b);

    // Gives every element that was attacking `deadElement` the nearest suitable other target.
    void ReplaceTarget(GameElement* deadElement);
    // Attaches a unit to the least occupied barracks tile of the list that is below its limit.
    void FindClosestOnList(const std::vector<Tile*>& tileList, Unit* u);
    // Takes an element off both target lists.
    void RemoveTarget(const GameElement* element);
    // Forgets the queued requests of an element (its tile became something else).
    void DropRequests(const GameElement* element);
    // The living units, as saved.
    std::vector<UnitData> CollectUnitData() const;
    // Bullets in flight.
    int AliveBullets() const;

protected:
    void Update() override;

private:
    Routine FindClosest();
    void Answer(const FindTargetElement& r);
    template <class T>
    T* TakeUnit(std::vector<Ref<T>>& pool, const std::string& prefab, bool friendly, int32_t& count,
                bool immediate);
};

} // namespace sw
