/*
 * Measures distances and directions on the map, tests what the camera shows, and shuffles small
 * index lists. Distance and GetDirection share one metric that doubles the vertical difference,
 * and GameElementDistance builds on the first to answer in tile widths. All functions are
 * stateless, apart from the draws the shuffles take from Random.
 */
#include "core/Utility.h"

#include "combat/GameElement.h"
#include "core/LevelHub.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"

#include <cmath>
#include <cstdlib>

namespace sw {

float Utility::Distance(const Vec2& from, const Vec2& to) {
    float dx = to.x - from.x;
    float dy = 2 * (to.y - from.y);
    return std::sqrt(dx * dx + dy * dy);
}

// The result has length one in the doubled metric, so its y is not a screen direction: from (0, 0)
// to (3, 2) the difference is (3, 4) and the answer (0.6, 0.8). Points that coincide give the zero
// vector instead of a division by zero.
Vec2 Utility::GetDirection(const Vec2& from, const Vec2& to) {
    Vec2 d{to.x - from.x, 2 * (to.y - from.y)};
    float len = d.Length();
    return len > 0.00001f ? d / len : Vec2{};
}

int32_t Utility::TileDistance(const Tile* t1, const Tile* t2) {
    if (t1 == nullptr || t2 == nullptr) {
        return 1000;
    }
    return std::max(std::abs(t1->posX - t2->posX), std::abs(t1->posY - t2->posY));
}

float Utility::GameElementDistance(const GameElement* e1, const GameElement* e2) {
    if (e1 == nullptr || e2 == nullptr) {
        return 1000;
    }
    LevelHub* hub = Hub();
    // Without a hub or its UI config the width falls back to 1, so the answer is then in plain map
    // units.
    float tileWidth = hub != nullptr && hub->uiConfig != nullptr ? hub->uiConfig->tileSizeX : 1.f;
    return Distance(e1->BulletTargetPosition().XY(), e2->BulletTargetPosition().XY()) / tileWidth;
}

bool Utility::InCamera(const Vec3& pos) {
    Camera* cam = Camera::Main();
    if (cam == nullptr) {
        return false;
    }
    Vec3 s = cam->WorldToScreenPoint({pos.x, pos.y, 0});
    return s.x >= 0 && s.x <= static_cast<float>(Screen::Width()) && s.y >= 0 &&
           s.y <= static_cast<float>(Screen::Height());
}

int32_t Utility::GetSortingOrder(float y) {
    // Floor keeps the steps even across zero, where a bare cast would merge both sides: y 1.25
    // gives 9988 and y -0.05 gives 10001.
    return 10000 - static_cast<int32_t>(std::floor(10 * y));
}

void Utility::AddPairToList(std::vector<int32_t>& list, int32_t n1, int32_t n2) {
    if (Random::Value() < 0.5f) {
        list.push_back(n1);
        list.push_back(n2);
    } else {
        list.push_back(n2);
        list.push_back(n1);
    }
}

// Three independent draws decide the pair order and the order inside each pair, for example 3, 0,
// 1, 2.
std::vector<int32_t> Utility::GetPairedArray() {
    std::vector<int32_t> list;
    if (Random::Value() < 0.5f) {
        AddPairToList(list, 0, 3);
        AddPairToList(list, 1, 2);
    } else {
        AddPairToList(list, 1, 2);
        AddPairToList(list, 0, 3);
    }
    return list;
}

} // namespace sw
