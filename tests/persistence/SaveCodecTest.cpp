#include "SaveFixtures.h"

#include "persistence/PersistenceError.h"
#include "persistence/SaveCodec.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sw {
namespace {

using test::Bytes;

TEST(SaveCodec, RoundTripsEveryRecordKind) {
    LevelData level = test::SampleLevel();
    EXPECT_EQ(SaveCodec::DecodeLevel(SaveCodec::EncodeLevel(level)), level);
    EXPECT_EQ(SaveCodec::DecodeLevel(SaveCodec::EncodeLevel(LevelData{})), LevelData{});

    std::vector<TileData> tiles = test::SampleTiles();
    EXPECT_EQ(SaveCodec::DecodeTiles(SaveCodec::EncodeTiles(tiles)), tiles);
    EXPECT_TRUE(SaveCodec::DecodeTiles(SaveCodec::EncodeTiles({})).empty());

    std::vector<UnitData> units = test::SampleUnits();
    EXPECT_EQ(SaveCodec::DecodeUnits(SaveCodec::EncodeUnits(units)), units);
    EXPECT_TRUE(SaveCodec::DecodeUnits(SaveCodec::EncodeUnits({})).empty());
}

TEST(SaveCodec, RoundTripsListsAcrossCapacitySteps) {
    // Lists keep a capacity of 4, 8, 16, ... with nulls in the unused places, folded into runs.
    for (int n : {1, 3, 4, 5, 8, 9, 255, 256, 300, 1025}) {
        std::vector<UnitData> units(static_cast<size_t>(n));
        LevelData level;
        for (int i = 0; i < n; ++i) {
            units[static_cast<size_t>(i)].tilePosX = i;
            level.arriveOrder.push_back(i % 4);
            level.enemyMarkerData.push_back({i, i, 0, 1});
        }
        EXPECT_EQ(SaveCodec::DecodeUnits(SaveCodec::EncodeUnits(units)), units) << n;
        EXPECT_EQ(SaveCodec::DecodeLevel(SaveCodec::EncodeLevel(level)), level) << n;
    }
    EXPECT_EQ(SaveCodec::ListCapacity(0), 0);
    EXPECT_EQ(SaveCodec::ListCapacity(1), 4);
    EXPECT_EQ(SaveCodec::ListCapacity(5), 8);
    EXPECT_EQ(SaveCodec::ListCapacity(1025), 2048);
}

// The whole of a one-unit "Units.dat", byte by byte, as the .NET formatter lays it out.
TEST(SaveCodec, PinsTheWireFormatOfASmallUnitsFile) {
    const std::string lib = SaveCodec::kLibraryName;
    Bytes b;
    b.Header(1);              // record 0: root 1, header -1, version 1.0
    b.U8(12).I32(2).Str(lib); // record 12 BinaryLibrary, id 2
    b.U8(4)
        .I32(1) // record 4 SystemClassWithMembersAndTypes, object 1
        .Str("System.Collections.Generic.List`1[[Sagewood.UnitData, " + lib + "]]")
        .I32(3)
        .Str("_items")
        .Str("_size")
        .Str("_version")
        .U8(4)
        .U8(0)
        .U8(0) // member types: Class, Primitive, Primitive
        .Str("Sagewood.UnitData[]")
        .I32(2) // ClassTypeInfo of _items
        .U8(8)
        .U8(8) // Int32, Int32
        .U8(9)
        .I32(3) // _items: record 9 MemberReference to 3
        .I32(1)
        .I32(1); // _size 1, _version 1
    b.U8(7)
        .I32(3)
        .U8(0)
        .I32(1)
        .I32(4) // record 7 BinaryArray 3: single, rank 1, length 4 (capacity)
        .U8(4)
        .Str("Sagewood.UnitData")
        .I32(2) // of Class UnitData
        .U8(9)
        .I32(4) // [0] MemberReference to 4
        .U8(13)
        .U8(3); // record 13 ObjectNullMultiple256: 3 nulls
    b.U8(5)
        .I32(4)
        .Str("Sagewood.UnitData")
        .I32(7) // record 5 ClassWithMembersAndTypes, object 4
        .Str("type")
        .Str("time")
        .Str("healthPercent")
        .Str("posX")
        .Str("posY")
        .Str("tilePosX")
        .Str("tilePosY")
        .U8(4)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(0)
        .U8(0)
        .Str("Sagewood.UnitType")
        .I32(2)
        .U8(11)
        .U8(11)
        .U8(11)
        .U8(11)
        .U8(8)
        .U8(8)   // Single x4, Int32 x2
        .I32(2); // library 2
    b.U8(5)
        .I32(-5)
        .Str("Sagewood.UnitType")
        .I32(1)
        .Str("value__")
        .U8(0)
        .U8(8)
        .I32(2)  // the enum, in place
        .I32(3); // HEAVY
    b.F32(1.5f).F32(0.25f).F32(-2.f).F32(3.5f).I32(6).I32(7);
    b.U8(11); // record 11 MessageEnd

    std::vector<UnitData> units = {{UnitType::HEAVY, 1.5f, 0.25f, -2.f, 3.5f, 6, 7}};
    EXPECT_EQ(SaveCodec::EncodeUnits(units), b.bytes);
    EXPECT_EQ(SaveCodec::DecodeUnits(b.bytes), units);
}

TEST(SaveCodec, WritesLaterObjectsOfAClassWithTheirClassId) {
    std::vector<uint8_t> two = SaveCodec::EncodeUnits(std::vector<UnitData>(2));
    // Both units are numbered when the array refers to them (4, 5); the first unit's enum then takes -6.
    // The second unit: record 1 ClassWithId, object 5, metadata of object 4; its enum -7 with that of -6.
    Bytes second;
    second.U8(1).I32(5).I32(4).U8(1).I32(-7).I32(-6);
    auto at = std::search(two.begin(), two.end(), second.bytes.begin(), second.bytes.end());
    EXPECT_NE(at, two.end());
}

} // namespace
} // namespace sw
