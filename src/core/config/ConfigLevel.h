/*
 * Holds the tuning numbers of a level as plain fields, with one ModeData per mode beside the
 * values shared by all modes. ConfigLevelReader fills the shared fields through tables of member
 * pointers and the mode records through GetModeData. A field added here therefore needs a table
 * entry there too: without one it keeps its default, and its key in the file is reported as
 * unknown.
 */
#pragma once

#include "core/GameMode.h"
#include "core/MapResources.h"
#include "core/config/ModeData.h"

#include <cstdint>

namespace sw {

// Every tuning value of a level: scoring, the numbers of each structure and unit, and one record per
// mode. Authored in assets/config/ and only read by code.
class ConfigLevel {
public:
    // The zeros here and below are placeholders until a file is read. The reader would itself
    // refuse many of them, such as a life or a cycle of zero.
    int32_t baseScore = 0;
    int32_t bonusPerSecond = 0;
    int32_t bonusPerAltar = 0;
    int32_t penaltyPerStructureLost = 0;

    // A new mode needs a record here, a case in GetModeData and a tuning file of its own.
    ModeData classicEasyMode;
    ModeData classicNormalMode;
    ModeData classicHardMode;
    ModeData defendNormalMode;
    ModeData defendHardMode;
    ModeData attackNormalMode;
    ModeData attackHardMode;
    ModeData explorationNormalMode;
    ModeData explorationHardMode;
    ModeData challenge1Mode;
    ModeData challenge2Mode;
    ModeData challenge3Mode;
    ModeData challenge4Mode;
    ModeData challenge5Mode;
    ModeData challenge6Mode;

    int32_t barracks_seedersNeededEasy = 0;
    int32_t barracks_seedersNeeded = 0;
    int32_t darkbarracks_firstSpawnExtraTime = 0;
    int32_t darkbarracks_spawnedMaxCount = 0;
    float regeneration_wait = 0;
    float regeneration_cycle = 0;
    float regeneration_amount = 0;
    float decay_cycle = 0;
    float decay_amount = 0;
    float darkTile_damage = 0;
    int32_t sage_life = 0;
    int32_t altar_life = 0;
    int32_t seeder_life = 0;
    int32_t seeder_perCycle = 0;
    int32_t seeder_cycle = 0;
    // Each cost is a triple of seeds, water and nutrients.
    MapResources seeder_cost;
    int32_t waterExtractor_life = 0;
    int32_t waterExtractor_perCycle = 0;
    int32_t waterExtractor_cycle = 0;
    MapResources waterExtractor_cost;
    int32_t nutrientsExtractor_life = 0;
    int32_t nutrientsExtractor_perCycle = 0;
    int32_t nutrientsExtractor_cycle = 0;
    MapResources nutrientsExtractor_cost;
    MapResources roots_cost;
    int32_t protector_life = 0;
    int32_t protector_cycle = 0;
    int32_t protector_damagePerCycle = 0;
    int32_t protector_range = 0;
    MapResources protector_cost;
    int32_t purify_distance = 0;
    MapResources purify_cost;
    int32_t barracks_life = 0;
    int32_t barracks_cycle = 0;
    // With 3, every third unit is a heavy.
    int32_t barracks_heavyInterval = 0;
    MapResources barracks_cost;
    int32_t darkBarracks_life = 0;
    int32_t darkBarracks_cycle = 0;
    int32_t darkBarracks_heavyInterval = 0;
    int32_t darkBarracks_blastPauseTime = 0;
    int32_t darkProtector_life = 0;
    int32_t darkProtector_cycle = 0;
    int32_t darkProtector_damagePerCycle = 0;
    int32_t darkProtector_range = 0;
    int32_t darkSage_life = 0;
    int32_t bullet_speed = 0;
    float unitSearchForTargetTime = 0;
    int32_t soldier_life = 0;
    float soldier_speed = 0;
    int32_t soldier_range = 0;
    int32_t soldier_damagePerCycle = 0;
    int32_t soldier_cycle = 0;
    int32_t darkSoldier_life = 0;
    float darkSoldier_speed = 0;
    int32_t darkSoldier_range = 0;
    int32_t darkSoldier_damagePerCycle = 0;
    int32_t darkSoldier_cycle = 0;
    int32_t heavy_life = 0;
    float heavy_speed = 0;
    // The heavy ranges may be fractions while the soldier ranges are whole numbers. The reader
    // keeps separate tables for the two types, so changing a type here means moving its entry
    // there.
    float heavy_range = 0;
    int32_t heavy_damagePerCycle = 0;
    int32_t heavy_cycle = 0;
    int32_t darkHeavy_life = 0;
    float darkHeavy_speed = 0;
    float darkHeavy_range = 0;
    int32_t darkHeavy_damagePerCycle = 0;
    int32_t darkHeavy_cycle = 0;

    // The record of a mode; nothing for a value outside GameMode.
    const ModeData* GetModeData(GameMode gameMode) const;
    // The writable form, through which the reader stores each mode it has read.
    ModeData* GetModeData(GameMode gameMode);
};

} // namespace sw
