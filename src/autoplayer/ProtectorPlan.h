#pragma once

#include "autoplayer/ArrayPosition.h"
#include "platform/base/Handle.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sw {

class EnemyMarker;
class TileLogic;

// The automatic player's answer to one arrived dark barracks (a plan, not the tower component): a
// protector on a point between the arrival and the centre, more protectors beside it as the
// arrival's group grows, and barracks beside them once barracks are open.
class ProtectorPlan {
public:
    // Nothing planned lies further than this from an arrival.
    static constexpr float kNearLimit = 100;

    // Protector points planned so far.
    int32_t expandedTimes = 1;
    // Barracks points planned so far.
    int32_t expandedAttack = 0;
    // The arrival's group. The marker lives for the whole level, while the dark barracks it
    // points at may fall and its tile be taken by another.
    Ref<EnemyMarker> enemyMarker;
    // The tile the dark barracks arrived on.
    ArrayPosition origin;
    // The first protector stands.
    bool built = false;
    // An added point is being built.
    bool expanding = false;
    // ... and it is for barracks.
    bool expandingAttack = false;
    // The planned points in the order added: always expandedTimes + expandedAttack of them.
    std::vector<ArrayPosition> positions;

    ProtectorPlan() = default;
    // A plan for the arrival on `arrival`, its first point chosen at once.
    ProtectorPlan(const Ref<EnemyMarker>& marker, ArrayPosition arrival, const TileLogic& grid);

    // The point being built now: the last one added.
    ArrayPosition ActualPosition() const;
    bool IsFirstPoint() const { return positions.size() <= 1; }
    // The first point: six tiles from the arrival toward the centre, or the nearest tile the
    // network reaches when that is nearer. None when there is neither.
    ArrayPosition FirstPoint(const TileLogic& grid) const;
    // The first free tile among p and its neighbours up-left, left and up; a tile where a friendly
    // protector already stands answers too (the plan then counts as built). None when neither.
    static std::optional<ArrayPosition> GetValidPositionOrigin(ArrayPosition p, const TileLogic& grid);
    // The arrival's group has outgrown the protectors planned for it.
    bool HasLessOffspring() const;
    // Adds a protector point (or a barracks point for `warTree`) beside the protector points.
    // False, and nothing changed, when no free tile lies within two tiles of them; true when
    // already expanding.
    bool Expand(bool warTree, const TileLogic& grid);
    // A free tile within two tiles of the protector points, or none.
    std::optional<ArrayPosition> FindExpansion(const TileLogic& grid) const;
    // Gives up the point being added (it can no longer be built).
    void DropExpansion();
    // The first protector stands, or the point being added has been built.
    void Finish();
};

} // namespace sw
