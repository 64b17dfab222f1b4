#include "map/Tile.h"

#include "combat/TileStructures.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "map/TileLogic.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

#include <algorithm>

namespace sw {

bool Tile::IsFriendlyType(TileType t) {
    switch (t) {
    case TileType::SEEDER:
    case TileType::WATER_EXTRACTOR:
    case TileType::NUTRIENT_EXTRACTOR:
    case TileType::PROTECTOR:
    case TileType::BARRACKS:
    case TileType::SAGE:
    case TileType::ROOTS:
    case TileType::ALTAR:
    case TileType::PURIFY:
        return true;
    default:
        return false;
    }
}

bool Tile::IsEnemyType(TileType t) {
    switch (t) {
    case TileType::DARK_ALTAR:
    case TileType::DARK_BARRACKS:
    case TileType::DARK_PROTECTOR:
    case TileType::DARK_SAGE:
        return true;
    default:
        return false;
    }
}

const char* Tile::SideOf(TileType t) {
    return IsFriendlyType(t) ? "Friendly" : (IsEnemyType(t) ? "Enemy" : "Untagged");
}

void Tile::Show(bool show) {
    if (show) {
        fadingIn = true;
        gameObject()->SetActive(true);
        StartTransform(true, true);
    } else {
        StopAllRoutines();
        fadingIn = false;
        gameObject()->SetActive(false);
    }
}

void Tile::TransformTileTo(TileType newType, bool immediate) {
    if (newType == type) {
        return;
    }
    TileType oldType = type;
    type = newType;
    GameObject* g = gameObject();
    g->tag = "Untagged";
    blockedBy.Reset();
    alive = false;
    hasProgress = false;
    UnitLogic* units = Hub()->unitLogic.Get();
    if (units != nullptr) {
        units->RemoveTarget(this);
    }
    if (IsFriendlyType(newType)) {
        g->tag = "Friendly";
        firstConstructed = false;
        alive = true;
        if (units != nullptr) {
            units->activeFriendlies.push_back(Ref<GameElement>(this));
        }
    } else if (IsEnemyType(newType)) {
        g->tag = "Enemy";
        alive = true;
        if (units != nullptr) {
            units->activeEnemies.push_back(Ref<GameElement>(this));
        }
    }
    TileStructures::OnTypeChanged(*this, oldType, newType, immediate);
    StartTransform(alive, immediate);
}

void Tile::StartTransform(bool build, bool immediate) {
    (void)build;
    spawned.clear();
    if (!immediate) {
        Hub()->tileLogic->UpdateConnection();
        UpdateColors();
    }
}

void Tile::Press() {}

bool Tile::CanSelect() const {
    return false;
}

int32_t Tile::CanBuild(TileType newType, const std::vector<Tile*>* path, Tile* tileToBuild) const {
    (void)newType;
    (void)path;
    (void)tileToBuild;
    return 0;
}

bool Tile::Build(TileType newType, const std::vector<Tile*>* path, Tile* tileToBuild) {
    (void)newType;
    (void)path;
    (void)tileToBuild;
    return false;
}

bool Tile::IsConnected(bool friendly) const {
    (void)friendly;
    return connectedToSeeder;
}

bool Tile::IsEnemyTile() const {
    return darkTile;
}

bool Tile::IsPurified() const {
    return false;
}

void Tile::TakeDamage(float damage) {
    health = std::min(maxHealth, health - damage);
}

void Tile::CreateAlertNotification() {}

void Tile::SetTarget(GameElement* t, bool replace) {
    target = Ref<GameElement>(t);
    if (!replace) {
        lookingForTarget = false;
    }
}

float Tile::GetTime() const {
    return TileStructures::GetTime(*this);
}

void Tile::SetOrderInLayer(int32_t newOrder) {
    order = newOrder;
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) {
        sr->sortingOrder = newOrder;
    }
}

void Tile::UpdateColors() {}

void Tile::RestoreStructureState(const TileData& d, NotificationPanel* notifications) {
    TileStructures::Restore(*this, d, notifications);
}

void Tile::FillStructureState(TileData& d) const {
    TileStructures::Fill(*this, d);
}

void Tile::Update() {}

} // namespace sw
