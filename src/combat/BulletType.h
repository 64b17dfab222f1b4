/*
 * Numbers the kinds of shot from 0 without gaps; the count must follow.
 */
#pragma once

#include <cstdint>

namespace sw {

enum class BulletType : int32_t {
    SOLDIER = 0,
    DARK_SOLDIER = 1,
    DARK_PROTECTOR = 2,
    PROTECTOR = 3,
    PURIFY = 4,
};

constexpr int kBulletTypeCount = 5;

} // namespace sw
