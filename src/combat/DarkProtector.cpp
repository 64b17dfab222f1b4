/*
 * Answers the tower base's questions about cycle, range, damage and bullet kind, reading the
 * numbers from the level configuration at each call.
 */
#include "combat/DarkProtector.h"

#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"

namespace sw {

int32_t DarkProtector::Cycle() const {
    return Hub()->levelConfig->darkProtector_cycle;
}
int32_t DarkProtector::Range() const {
    return Hub()->levelConfig->darkProtector_range;
}
int32_t DarkProtector::Damage() const {
    return Hub()->levelConfig->darkProtector_damagePerCycle;
}
BulletType DarkProtector::BulletKind() const {
    return BulletType::DARK_PROTECTOR;
}

} // namespace sw
