/*
 * Supplies the persistence tests with a little-endian byte builder and with sample level, tile and
 * unit records. The samples belong together: tiles, markers and units lie inside the grid and
 * bounds of TestLimits, and the holes it lists are among the tiles. A test can therefore break one
 * value and know that this value caused the refusal.
 */
#pragma once

#include "persistence/LevelData.h"
#include "persistence/SaveLimits.h"
#include "persistence/TileData.h"
#include "persistence/UnitData.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace sw::test {

// Builds wire bytes by hand, to pin the format independently of the writer.
class Bytes {
public:
    Bytes& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    // Low byte first, whatever the host's byte order: -5 becomes FB FF FF FF. The cast to unsigned
    // keeps the shifts free of sign bits.
    Bytes& I32(int32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    Bytes& F32(float f) {
        // Copies the bit pattern instead of converting the value, so 1.5f goes out as 00 00 C0 3F.
        int32_t v;
        std::memcpy(&v, &f, 4);
        return I32(v);
    }
    Bytes& Str(const std::string& s) {
        size_t n = s.size();
        // The length comes first, seven bits per byte, lowest group first, with the top bit set
        // while more follow: 200 becomes C8 01. It counts bytes, not characters.
        while (n >= 0x80) {
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& Header(int32_t rootId = 1) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }

    std::vector<uint8_t> bytes;
};

// A 20 x 16 map with 4 arrivals in an order of 4, units between (-4, -1) and (13, 8), and holes at
// (5, 5) and (6, 5).
inline SaveLimits TestLimits() {
    return SaveLimits{{20, 16}, 4, 4, {-4.f, -1.f, 13.f, 8.f}, {{5, 5}, {6, 5}}};
}

// A level in the middle of a fight: every field away from its default.
inline LevelData SampleLevel() {
    LevelData d;
    d.version = "1.20";
    d.constructed = {12, 3, 1, 2, 2, 1, 2, 1, 1, 4};
    d.unlocked = {true, true, true, false, true, false};
    d.endStats.structuresLosts = 5;
    d.darkBarracksSpawned = 2;
    d.gameTime = 331.25f;
    d.tutorialStep = 2;
    d.spawnTime = 201.5f;
    d.gameMode = GameMode::DEFEND_HARD;
    d.availableResources = {14.5f, 120.f, 33.75f};
    d.resourceTime = {0.25f, 0.5f, 0.125f};
    d.color = 3;
    d.arriveOrder = {1, 2, 0, 3};
    d.enemyMarkerData = {{0, 3, 4, 2}, {1, 17, 9, 1}};
    d.maxSeeders = 6;
    d.pauseTime = 1.5f;
    return d;
}

// Tests change these tiles by index, so keep the order: 0 is the only SAGE tile, 1 the dark
// barracks and 2 the road at the bottom edge.
inline std::vector<TileData> SampleTiles() {
    std::vector<TileData> tiles;
    TileData sage;
    sage.type = TileType::SAGE;
    sage.posX = 10;
    sage.posY = 8;
    sage.firstConstructed = false;
    sage.inRoad = true;
    sage.healthPercent = 0.75f;
    sage.name = "Tile";
    tiles.push_back(sage);
    TileData dark;
    dark.type = TileType::DARK_BARRACKS;
    dark.posX = 3;
    dark.posY = 4;
    dark.inRoad = true;
    dark.time = 2.5f;
    dark.expands = true;
    dark.expandTime = 7.25f;
    dark.heavyInterval = 3;
    dark.healthPercent = 0.5f;
    dark.marker = 0;
    dark.extraTime = 1.f;
    dark.darkTile = true;
    dark.name = "Tile_DB_FIRST_1";
    tiles.push_back(dark);
    TileData road;
    road.posX = 0;
    road.posY = 15;
    road.inRoad = true;
    road.name = "Tile";
    tiles.push_back(road);
    TileData named;
    named.type = TileType::SEEDER_AVAILABLE;
    named.posX = 19;
    named.posY = 0;
    named.name = "Tile_SEEDER_AVAILABLE_2 \xc3\xa9\xe6\x9c\xa8"; // any UTF-8 survives
    tiles.push_back(named);
    // The same holes as in TestLimits. (6, 5) must stay last, because a validator case drops it
    // with pop_back.
    for (int x : {5, 6}) {
        TileData hole;
        hole.type = TileType::VOID;
        hole.posX = x;
        hole.posY = 5;
        hole.name = "Tile";
        tiles.push_back(hole);
    }
    return tiles;
}

inline std::vector<UnitData> SampleUnits() {
    return {
        {UnitType::SOLDIER, 0.5f, 1.f, -3.25f, 7.5f, 9, 8},
        {UnitType::DARK_HEAVY, 1.75f, 0.25f, 12.f, -0.5f, 4, 4},
        {UnitType::HEAVY, 0.f, 0.125f, 0.f, 0.f, 0, 0},
        {UnitType::DARK_SOLDIER, 3.f, 0.5f, 1.f, 2.f, 19, 15},
        {UnitType::SOLDIER, 0.f, 1.f, 5.f, 5.f, 10, 8},
    };
}

} // namespace sw::test
