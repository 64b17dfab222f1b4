/*
 * Feeds broken save files to the decoders and checks that they answer with a PersistenceError
 * whose text names the fault. The files come from a valid encoding altered byte by byte, from
 * records written by hand, or from object graphs that the normal encoders would not produce. A
 * table pairs each broken file with a fragment of the message it must cause, and one loop runs the
 * table. Two sweeps then cut a level file at each length and damage single bytes of level, tile
 * and unit files. The patches depend on the ids and order the encoder writes, so a change of its
 * layout shows up as a pattern that is not found.
 */
#include "SaveFixtures.h"

#include "persistence/PersistenceError.h"
#include "persistence/SaveCodec.h"
#include "persistence/nrbf/NrbfGraph.h"
#include "persistence/nrbf/NrbfReader.h"
#include "persistence/nrbf/NrbfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sw {
namespace {

using nrbf::ClassInfo;
using nrbf::NrbfGraph;
using nrbf::Object;
using nrbf::TypeInfo;
using nrbf::Value;
using test::Bytes;

// The valid file that most patches below start from. Their patterns rely on its layout: library 2,
// the element array as object 3 with room for four, and the unit as object 4. The array holds one
// reference and then a run of three nulls.
std::vector<uint8_t> OneUnit() {
    return SaveCodec::EncodeUnits({{UnitType::HEAVY, 1.5f, 0.25f, -2.f, 3.5f, 6, 7}});
}

// Replaces the first occurrence of each `find` (which must be there) with its `replace`.
std::vector<uint8_t> Patch(std::vector<uint8_t> bytes, std::vector<std::pair<Bytes, Bytes>> edits) {
    // Edits run in order, each searching from the start of the bytes the earlier ones left, so a
    // later pattern must match the already patched file.
    for (auto& [find, replace] : edits) {
        auto at = std::search(bytes.begin(), bytes.end(), find.bytes.begin(), find.bytes.end());
        if (at == bytes.end()) {
            // Without this failure a stale pattern would leave the file valid, and the case would
            // only say that it was accepted.
            ADD_FAILURE() << "patch pattern not found";
            return bytes;
        }
        // The replacement may differ in length, so the old bytes are erased first and the new ones
        // go in at the iterator erase returns; the old iterator is no longer valid.
        at = bytes.erase(at, at + static_cast<std::ptrdiff_t>(find.bytes.size()));
        bytes.insert(at, replace.bytes.begin(), replace.bytes.end());
    }
    return bytes;
}

// The element type's library is part of the generic class's name, so the name has to be built from
// the same constant the codec uses.
std::string TileListName() {
    return "System.Collections.Generic.List`1[[Sagewood.TileData, " + SaveCodec::kLibraryName + "]]";
}

// A list of tiles whose only element is the list itself.
std::vector<uint8_t> CyclicTiles() {
    // Ids are set by hand because the two objects point at each other: list 1 holds array 2, and
    // element 0 of array 2 refers back to list 1.
    NrbfGraph g;
    ClassInfo list{TileListName(),
                   "",
                   {{"_items", TypeInfo::Class("Sagewood.TileData[]", SaveCodec::kLibraryName)},
                    {"_size", TypeInfo::Primitive(nrbf::PrimitiveType::INT32)},
                    {"_version", TypeInfo::Primitive(nrbf::PrimitiveType::INT32)}}};
    Object items;
    items.kind = Object::Kind::OBJECT_ARRAY;
    items.elementType = TypeInfo::Class("Sagewood.TileData", SaveCodec::kLibraryName);
    items.length = 4;
    items.id = 2;
    items.items.emplace_back(0, Value::Ref(1));
    g.Add(std::move(items));
    Object root;
    root.id = 1;
    root.classIndex = g.AddClass(list);
    // The members follow the order of the class: items, size, version. A size of 1 agrees with the
    // one filled element, which leaves the cycle as the fault to find.
    root.members = {Value::Ref(2), Value::Int32(1), Value::Int32(1)};
    g.Add(std::move(root));
    g.rootId = 1;
    return nrbf::NrbfWriter::Write(g);
}

// Records nested in place twelve deep: a class whose one member holds the next.
std::vector<uint8_t> DeeplyNested() {
    NrbfGraph g;
    size_t deep = g.AddClass({"Sagewood.Deep",
                              SaveCodec::kLibraryName,
                              {{"next", TypeInfo::Class("Sagewood.Deep", SaveCodec::kLibraryName)}}});
    // The innermost record holds null, which ends the chain. The loop wraps it twelve times,
    // making thirteen records, well past the limit of 8 that the expected message names.
    int32_t inner = g.AddClassObject(deep, {Value::Null()});
    for (int i = 0; i < 12; ++i) {
        inner = g.AddClassObject(deep, {Value::Inline(inner)});
    }
    // After the loop this is the outermost record, so reading from the root has to go down through
    // all the others.
    g.rootId = inner;
    return nrbf::NrbfWriter::Write(g);
}

// Selects the decode call for a case, since a list of tiles and a list of units are different root
// classes.
enum class Decoder { UNITS, TILES };

// One broken file and the error it must cause. The bytes come from a function, so each file is
// built only when the loop reaches its case; cases that name no decoder are read as units.
struct Rejection {
    const char* name;
    std::function<std::vector<uint8_t>()> bytes;
    const char* expected; // a fragment of the error message
    Decoder decoder = Decoder::UNITS;
};

TEST(NrbfReader, RejectsDamagedAndHostileFiles) {
    const Rejection cases[] = {
        {"empty file", [] { return std::vector<uint8_t>{}; }, "needs 1 bytes"},
        {"truncated in the middle",
         [] {
             auto b = OneUnit();
             b.resize(b.size() / 2);
             return b;
         },
         "remain"},
        {"no end record",
         [] {
             auto b = OneUnit();
             // The last byte is the whole end record, so the reader looks for one more record type
             // and finds nothing.
             b.pop_back();
             return b;
         },
         "needs 1 bytes"},
        {"bytes after the end",
         [] {
             auto b = OneUnit();
             b.push_back(0);
             return b;
         },
         "after the end record"},
        {"not a stream header", [] { return Bytes().U8(1).I32(1).bytes; }, "missing stream header"},
        {"format version 2.0",
         [] {
             return Patch(OneUnit(), {{Bytes().I32(-1).I32(1).I32(0), Bytes().I32(-1).I32(2).I32(0)}});
         },
         "format version 2.0"},
        {"unknown record type", [] { return Bytes().Header().U8(19).bytes; }, "unknown record type 19"},
        {"method call record", [] { return Bytes().Header().U8(21).bytes; }, "not supported"},
        {"class without member types", [] { return Bytes().Header().U8(3).I32(1).bytes; }, "not supported"},
        {"reference at the top level", [] { return Bytes().Header().U8(9).I32(1).bytes; },
         "where an object is expected"},
        {"wrong member type",
         [] {
             // Both primitives take four bytes, so the values after the type list still line up
             // and the mismatch is found by the check of the member's type.
             return Patch(OneUnit(), {{Bytes().U8(11).U8(11).U8(11).U8(11).U8(8),
                                       Bytes().U8(8).U8(11).U8(11).U8(11).U8(8)}});
         },
         "List<Sagewood.UnitData>[0].time: primitive 8 where primitive 11 is expected"},
        {"unknown member type",
         [] {
             return Patch(OneUnit(), {{Bytes().U8(4).U8(0).U8(0).Str("Sagewood.UnitData[]"),
                                       Bytes().U8(9).U8(0).U8(0).Str("Sagewood.UnitData[]")}});
         },
         "unknown member type 9"},
        {"primitive type the reader does not take",
         [] {
             return Patch(OneUnit(), {{Bytes().U8(11).U8(11).U8(11).U8(11).U8(8),
                                       Bytes().U8(18).U8(11).U8(11).U8(11).U8(8)}});
         },
         "primitive type 18 is not supported"},
        {"string record in an int member",
         [] {
             return Bytes()
                 .Header()
                 .U8(5)
                 .I32(1)
                 .Str("X")
                 .I32(1)
                 .Str("a")
                 .U8(2)
                 .I32(2)
                 .U8(6)
                 .I32(3)
                 .Str("s")
                 .U8(11)
                 .bytes;
         },
         "library 2 is not declared"},
        {"dangling reference",
         [] {
             return Patch(OneUnit(), {{Bytes().U8(9).I32(4), Bytes().U8(9).I32(99)}});
         },
         "reference to object 99"},
        {"duplicate id",
         [] {
             // The unit takes the id that the array already has.
             return Patch(OneUnit(), {{Bytes().U8(5).I32(4), Bytes().U8(5).I32(3)}});
         },
         "object id 3 used twice"},
        {"duplicate library",
         [] { return Bytes().Header().U8(12).I32(2).Str("a").U8(12).I32(2).Str("b").bytes; },
         "library id 2 used twice"},
        {"undeclared library",
         [] {
             return Patch(OneUnit(), {{Bytes().Str("Sagewood.UnitType").I32(2),
                                       Bytes().Str("Sagewood.UnitType").I32(9)}});
         },
         "library 9 is not declared"},
        {"unknown class metadata", [] { return Bytes().Header().U8(1).I32(1).I32(77).bytes; },
         "class metadata 77"},
        {"cycle", [] { return CyclicTiles(); }, "a cycle", Decoder::TILES},
        {"shared record",
         [] {
             // Two elements now refer to unit 4. The size goes from 1 to 2 and the null run from 3
             // to 2, so the array still adds up to four and only the sharing is wrong.
             return Patch(OneUnit(), {{Bytes().U8(9).I32(3).I32(1), Bytes().U8(9).I32(3).I32(2)},
                                      {Bytes().U8(9).I32(4).U8(13).U8(3),
                                       Bytes().U8(9).I32(4).U8(9).I32(4).U8(13).U8(2)}});
         },
         "referred to twice"},
        {"records nested too deep", [] { return DeeplyNested(); }, "nested deeper than 8"},
        {"giant string length",
         [] { return Bytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0x07).bytes; },
         "string of 2147483647 bytes"},
        {"string length of six bytes",
         [] {
             // Each length byte carries seven bits and a flag that another byte follows. The fifth
             // byte here still has that flag set, while the case before ends on its fifth byte
             // with 2147483647.
             return Bytes().Header().U8(6).I32(1).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(0xff).U8(1).bytes;
         },
         "longer than five bytes"},
        {"giant primitive array", [] { return Bytes().Header().U8(15).I32(1).I32(0x7fffffff).U8(8).bytes; },
         "array of 2147483647 elements"},
        {"negative array length", [] { return Bytes().Header().U8(16).I32(1).I32(-5).bytes; },
         "negative length"},
        {"giant member count", [] { return Bytes().Header().U8(4).I32(1).Str("X").I32(1 << 30).bytes; },
         "declares 1073741824 members"},
        {"null run past the array's end",
         [] {
             // One reference and four nulls make five elements in an array of four.
             return Patch(OneUnit(), {{Bytes().U8(13).U8(3), Bytes().U8(13).U8(4)}});
         },
         "run of 4 nulls"},
        {"array of two dimensions",
         [] {
             return Patch(OneUnit(),
                          {{Bytes().U8(7).I32(3).U8(0).I32(1), Bytes().U8(7).I32(3).U8(0).I32(2)}});
         },
         "array rank 2"},
        {"unexpected root class", [] { return SaveCodec::EncodeTiles(test::SampleTiles()); },
         "where System.Collections.Generic.List`1[[Sagewood.UnitData"},
        {"class from another library",
         [] {
             // The length is matched as a single byte, which holds only while the library name is
             // shorter than 128 bytes. Changing just the first letter keeps the length right, so
             // the file still parses and only the name differs.
             return Patch(
                 OneUnit(),
                 {{Bytes().U8(12).I32(2).U8(static_cast<uint8_t>(SaveCodec::kLibraryName.size())).U8('S'),
                   Bytes().U8(12).I32(2).U8(static_cast<uint8_t>(SaveCodec::kLibraryName.size())).U8('T')}});
         },
         "of \"Tagewood"},
        {"null list",
         [] {
             // The reference to the array becomes a null record, which has no id after it; the
             // size that follows stays 1.
             return Patch(OneUnit(), {{Bytes().U8(9).I32(3).I32(1), Bytes().U8(10).I32(1)}});
         },
         "null where a value is needed"},
        {"size beyond capacity",
         [] {
             return Patch(OneUnit(), {{Bytes().U8(9).I32(3).I32(1), Bytes().U8(9).I32(3).I32(5)}});
         },
         "5 outside the capacity 4"},
        {"element missing below size",
         [] {
             // A size of 2 is within the capacity of 4, but the second element is null.
             return Patch(OneUnit(), {{Bytes().U8(9).I32(3).I32(1), Bytes().U8(9).I32(3).I32(2)}});
         },
         "do not match the size 2"},
        {"boolean byte 2",
         [] {
             auto b = SaveCodec::EncodeTiles({TileData{}});
             // The zeros before the flag help to find it; its value goes from 1 to 2, which is
             // neither false nor true.
             return Patch(b, {{Bytes().I32(0).I32(0).U8(1).U8(0), Bytes().I32(0).I32(0).U8(2).U8(0)}});
         },
         "boolean byte 2", Decoder::TILES},
        {"string that is not UTF-8",
         [] {
             TileData t;
             t.name = "Tile";
             // The length byte in the pattern keeps the search from stopping at the "Tile" inside
             // the class names. The byte 0xff cannot occur in UTF-8, and the length stays 4.
             return Patch(SaveCodec::EncodeTiles({t}),
                          {{Bytes().Str("Tile"), Bytes().U8(4).U8('T').U8(0xff).U8('l').U8('e')}});
         },
         "not valid UTF-8", Decoder::TILES},
    };
    // An exception of another type is not caught here, so it fails the test and the remaining
    // cases do not run.
    for (const Rejection& c : cases) {
        std::vector<uint8_t> bytes = c.bytes();
        try {
            if (c.decoder == Decoder::TILES) {
                SaveCodec::DecodeTiles(bytes);
            } else {
                SaveCodec::DecodeUnits(bytes);
            }
            // Reached only when the decoder returned without throwing.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const PersistenceError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.name << ": got \"" << e.what() << "\"";
        }
    }
}

TEST(NrbfReader, RejectsEveryTruncation) {
    std::vector<uint8_t> full = SaveCodec::EncodeLevel(test::SampleLevel());
    // Starts at the empty file and stops one byte short of the full one, which would be valid.
    for (size_t n = 0; n < full.size(); ++n) {
        std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_THROW(SaveCodec::DecodeLevel(part), PersistenceError) << "prefix of " << n << " bytes";
    }
}

// Damage anywhere either still decodes or fails with our error: never another exception, never a crash.
TEST(NrbfReader, SurvivesEveryOneByteDamage) {
    const std::vector<std::vector<uint8_t>> files = {SaveCodec::EncodeLevel(test::SampleLevel()),
                                                     SaveCodec::EncodeTiles(test::SampleTiles()),
                                                     SaveCodec::EncodeUnits(test::SampleUnits())};
    // The index chooses the decoder below, so the order of the files must stay level, tiles,
    // units.
    for (size_t f = 0; f < files.size(); ++f) {
        for (size_t i = 0; i < files[f].size(); ++i) {
            // The values from 0 up replace the byte, while -1 stands for flipping its lowest bit.
            // A byte that already has the value leaves the file intact, which is fine because
            // decoding without an error is allowed here.
            for (int change : {0x00, 0xff, 0x7f, 0x80, -1}) {
                std::vector<uint8_t> b = files[f];
                b[i] = change < 0 ? static_cast<uint8_t>(b[i] ^ 1) : static_cast<uint8_t>(change);
                try {
                    if (f == 0) {
                        SaveCodec::DecodeLevel(b);
                    } else if (f == 1) {
                        SaveCodec::DecodeTiles(b);
                    } else {
                        SaveCodec::DecodeUnits(b);
                    }
                } catch (const PersistenceError&) {
                } catch (const std::exception& e) {
                    // PersistenceError is handled first, so what arrives here is some other
                    // exception, such as a failed allocation for a damaged length.
                    ADD_FAILURE() << "file " << f << " byte " << i << ": " << e.what();
                }
            }
        }
    }
}

} // namespace
} // namespace sw
