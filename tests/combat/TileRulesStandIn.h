#pragma once

#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"

#include <string>

namespace sw::test {

// Whole-level fights need tiles that fall. Where the tile rules do not yet give a structure its
// health by type or take it down at no health, this tile does both, as the rules will: full health
// of its type after every change, and at 0 health it hands its attackers over and is cleared.
// Where the rules do it themselves, it changes nothing.
class StandInTile : public Tile {
public:
    static float LifeOf(TileType t) {
        const ConfigLevel& c = *Hub()->levelConfig;
        switch (t) {
        case TileType::SEEDER:
            return static_cast<float>(c.seeder_life);
        case TileType::WATER_EXTRACTOR:
            return static_cast<float>(c.waterExtractor_life);
        case TileType::NUTRIENT_EXTRACTOR:
            return static_cast<float>(c.nutrientsExtractor_life);
        case TileType::PROTECTOR:
        case TileType::PURIFY:
            return static_cast<float>(c.protector_life);
        case TileType::BARRACKS:
            return static_cast<float>(c.barracks_life);
        case TileType::SAGE:
            return static_cast<float>(c.sage_life);
        case TileType::ALTAR:
        case TileType::DARK_ALTAR:
            return static_cast<float>(c.altar_life);
        case TileType::DARK_BARRACKS:
            return static_cast<float>(c.darkBarracks_life);
        case TileType::DARK_PROTECTOR:
            return static_cast<float>(c.darkProtector_life);
        case TileType::DARK_SAGE:
            return static_cast<float>(c.darkSage_life);
        default:
            return 1;
        }
    }

    void TakeDamage(float damage) override {
        FitHealth();
        Tile::TakeDamage(damage);
        if (alive && health <= 0) {
            blockedBy.Reset();
            health = 0;
            alive = false;
            Hub()->unitLogic->ReplaceTarget(this);
            TransformTileTo(TileType::EMPTY, false);
        }
    }

    // Replaces the level's tile template; call before the map is built.
    static void Install(const std::string& templateName) {
        Templates::Register(templateName, [templateName](GameObject* parent) {
            GameObject* g = GameObject::Create(templateName, parent);
            auto* tile = g->AddComponent<StandInTile>();
            GameObject* aim = GameObject::Create("BulletTarget", g);
            aim->localPosition = {0, 0.15f, 0};
            tile->bulletTarget = ObjRef(aim);
            return g;
        });
    }

protected:
    void Update() override {
        Tile::Update();
        FitHealth();
    }

private:
    void FitHealth() {
        if (type == seenType) {
            return;
        }
        seenType = type;
        float life = LifeOf(type);
        if (maxHealth <= 1 && life > 1) {
            health = maxHealth = life;
        }
    }
    TileType seenType = TileType::EMPTY;
};

} // namespace sw::test
