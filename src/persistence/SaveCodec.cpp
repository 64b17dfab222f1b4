/*
 * Translates the level, its tiles and its units to and from the binary serialization format of
 * .NET, going through an NrbfGraph of objects. The shape of each stored class is described once in
 * Schemas, which both directions share. Encoding adds the parts of an object to the graph first,
 * then the object itself, marks the root and hands the graph to NrbfWriter. Decoding lets
 * NrbfReader build the graph and reads it through NrbfBinder scopes by member index. Values are
 * matched to members by position, so schema, encoder and decoder have to list them in the same
 * order.
 */
#include "persistence/SaveCodec.h"

#include "persistence/PersistenceError.h"
#include "persistence/nrbf/NrbfBinder.h"
#include "persistence/nrbf/NrbfGraph.h"
#include "persistence/nrbf/NrbfReader.h"
#include "persistence/nrbf/NrbfWriter.h"

#include <type_traits>
#include <utility>

namespace sw {

using nrbf::ClassInfo;
using nrbf::NrbfBinder;
using nrbf::NrbfGraph;
using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::TypeInfo;
using nrbf::Value;

// Both names become part of the class descriptions that are written and that the binder is given
// for reading, so they belong to the file format.
const std::string SaveCodec::kLibraryName = "Sagewood, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string SaveCodec::kCoreLibraryName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

namespace {

// A record whose members all have one primitive type, described once for writing and reading.
template <typename R, typename T>
struct FlatRecord {
    const char* className;
    // The order here is the member order in the file: SchemaOf, AddFlat and ReadFlat all walk this
    // list. The text is the stored member name, so changing it changes the format, while renaming
    // the C++ member does not.
    std::vector<std::pair<const char*, T R::*>> fields;
};

template <typename T>
constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return PrimitiveType::BOOLEAN;
    } else if constexpr (std::is_same_v<T, float>) {
        return PrimitiveType::SINGLE;
    } else {
        // Another member type, such as double, stops the build here instead of being stored as an
        // integer.
        static_assert(std::is_same_v<T, int32_t>);
        return PrimitiveType::INT32;
    }
}

template <typename T>
Value ValueOf(T v) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value::Boolean(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return Value::Single(v);
    } else {
        return Value::Int32(v);
    }
}

template <typename T>
T Read(const NrbfBinder::Scope& s, size_t i) {
    if constexpr (std::is_same_v<T, bool>) {
        return s.Boolean(i);
    } else if constexpr (std::is_same_v<T, float>) {
        return s.Single(i);
    } else {
        return s.Int32(i);
    }
}

std::string Qualified(const char* name) {
    return std::string("Sagewood.") + name;
}

template <typename R, typename T>
ClassInfo SchemaOf(const FlatRecord<R, T>& flat) {
    ClassInfo c{Qualified(flat.className), SaveCodec::kLibraryName, {}};
    for (const auto& f : flat.fields) {
        c.members.push_back({f.first, TypeInfo::Primitive(PrimitiveOf<T>())});
    }
    return c;
}

// .NET keeps the number of an enum in a single field called value__; its width here is 32 bits.
ClassInfo EnumSchema(const char* name) {
    return {
        Qualified(name), SaveCodec::kLibraryName, {{"value__", TypeInfo::Primitive(PrimitiveType::INT32)}}};
}

// In .NET type names, `1 tells that the type takes one argument. The outer brackets hold the
// argument list and the inner ones enclose a single argument, needed because its assembly name
// contains commas.
std::string ListName(const std::string& elementQualifiedName) {
    return "System.Collections.Generic.List`1[[" + elementQualifiedName + "]]";
}

// _items is typed as an array of the element class. Its length is the capacity, which can exceed
// the number of elements, so _size carries the real count.
ClassInfo RecordListSchema(const ClassInfo& element) {
    return {ListName(element.name + ", " + SaveCodec::kLibraryName),
            "",
            {{"_items", TypeInfo::Class(element.name + "[]", SaveCodec::kLibraryName)},
             {"_size", TypeInfo::Primitive(PrimitiveType::INT32)},
             {"_version", TypeInfo::Primitive(PrimitiveType::INT32)}}};
}

TypeInfo ClassType(const ClassInfo& c) {
    return TypeInfo::Class(c.name, c.library);
}

TypeInfo I32() {
    return TypeInfo::Primitive(PrimitiveType::INT32);
}
TypeInfo F32() {
    return TypeInfo::Primitive(PrimitiveType::SINGLE);
}
TypeInfo Bool() {
    return TypeInfo::Primitive(PrimitiveType::BOOLEAN);
}

// Members are initialised in the order they are declared, so each schema must stand below those it
// is built from: flat fields, then their classes, then the lists, and level after the types it
// refers to.
struct Schemas {
    FlatRecord<ConstructedStructures, int32_t> constructedFields{
        "ConstructedStructures",
        {{"roots", &ConstructedStructures::roots},
         {"protectors", &ConstructedStructures::protectors},
         {"purifiers", &ConstructedStructures::purifiers},
         {"nutrients", &ConstructedStructures::nutrients},
         {"water", &ConstructedStructures::water},
         {"barracks", &ConstructedStructures::barracks},
         {"darkBarracks", &ConstructedStructures::darkBarracks},
         {"darkProtectors", &ConstructedStructures::darkProtectors},
         {"seeders", &ConstructedStructures::seeders},
         {"altars", &ConstructedStructures::altars}}};
    FlatRecord<UnlockedStructures, bool> unlockedFields{
        "UnlockedStructures",
        {{"roots", &UnlockedStructures::roots},
         {"nutrientsExtractor", &UnlockedStructures::nutrientsExtractor},
         {"waterExtractor", &UnlockedStructures::waterExtractor},
         {"barracks", &UnlockedStructures::barracks},
         {"seeders", &UnlockedStructures::seeders},
         {"protector", &UnlockedStructures::protector}}};
    FlatRecord<EndStats, int32_t> endStatsFields{"EndStats",
                                                 {{"structuresLosts", &EndStats::structuresLosts}}};
    FlatRecord<MapResources, float> resourcesFields{"MapResources",
                                                    {{"seeds", &MapResources::seeds},
                                                     {"water", &MapResources::water},
                                                     {"nutrients", &MapResources::nutrients}}};
    FlatRecord<EnemyMarkerData, int32_t> markerFields{"EnemyMarkerData",
                                                      {{"id", &EnemyMarkerData::id},
                                                       {"tilePosX", &EnemyMarkerData::tilePosX},
                                                       {"tilePosY", &EnemyMarkerData::tilePosY},
                                                       {"count", &EnemyMarkerData::count}}};

    ClassInfo constructed = SchemaOf(constructedFields);
    ClassInfo unlocked = SchemaOf(unlockedFields);
    ClassInfo endStats = SchemaOf(endStatsFields);
    ClassInfo resources = SchemaOf(resourcesFields);
    ClassInfo marker = SchemaOf(markerFields);
    ClassInfo gameMode = EnumSchema("GameMode");
    ClassInfo tileType = EnumSchema("TileType");
    ClassInfo unitType = EnumSchema("UnitType");
    // The elements form a primitive array, filled as raw bytes in AddIntList, unlike the record
    // lists, whose arrays hold one value per element.
    ClassInfo intList{
        ListName("System.Int32, " + SaveCodec::kCoreLibraryName),
        "",
        {{"_items", TypeInfo::PrimitiveArray(PrimitiveType::INT32)}, {"_size", I32()}, {"_version", I32()}}};
    ClassInfo markerList = RecordListSchema(marker);

    // Sixteen members, numbered 0 to 15: version is 0, gameMode is 8 and pauseTime is 15.
    // EncodeLevel pushes and DecodeLevel reads in this order, so a member added or moved here
    // needs the same change in both.
    ClassInfo level{Qualified("LevelData"),
                    SaveCodec::kLibraryName,
                    {{"version", TypeInfo::String()},
                     {"constructed", ClassType(constructed)},
                     {"unlocked", ClassType(unlocked)},
                     {"endStats", ClassType(endStats)},
                     {"darkBarracksSpawned", I32()},
                     {"gameTime", F32()},
                     {"tutorialStep", I32()},
                     {"spawnTime", F32()},
                     {"gameMode", ClassType(gameMode)},
                     {"availableResources", ClassType(resources)},
                     {"resourceTime", ClassType(resources)},
                     {"color", I32()},
                     {"arriveOrder", TypeInfo::SystemClass(intList.name)},
                     {"enemyMarkerData", TypeInfo::SystemClass(markerList.name)},
                     {"maxSeeders", I32()},
                     {"pauseTime", F32()}}};

    // AddTile and DecodeTiles follow these fourteen positions one by one. If just one of them
    // swapped posX and posY, both INT32, the two values would trade places without a type
    // mismatch.
    ClassInfo tile{Qualified("TileData"),
                   SaveCodec::kLibraryName,
                   {{"type", ClassType(tileType)},
                    {"posX", I32()},
                    {"posY", I32()},
                    {"firstConstructed", Bool()},
                    {"inRoad", Bool()},
                    {"time", F32()},
                    {"expands", Bool()},
                    {"expandTime", F32()},
                    {"heavyInterval", I32()},
                    {"healthPercent", F32()},
                    {"marker", I32()},
                    {"extraTime", F32()},
                    {"darkTile", Bool()},
                    {"name", TypeInfo::String()}}};
    ClassInfo tileList = RecordListSchema(tile);

    ClassInfo unit{Qualified("UnitData"),
                   SaveCodec::kLibraryName,
                   {{"type", ClassType(unitType)},
                    {"time", F32()},
                    {"healthPercent", F32()},
                    {"posX", F32()},
                    {"posY", F32()},
                    {"tilePosX", I32()},
                    {"tilePosY", I32()}}};
    ClassInfo unitList = RecordListSchema(unit);
};

const Schemas& S() {
    // Built on the first call, once even if several threads arrive together, and unchanged
    // afterwards, so the references handed out stay valid.
    static const Schemas schemas;
    return schemas;
}

// --- building graphs ---------------------------------------------------------------------------------

template <typename R, typename T>
Value AddFlat(NrbfGraph& g, const ClassInfo& schema, const FlatRecord<R, T>& flat, const R& record) {
    // schema must be the one SchemaOf made from flat: the values are pushed in the order of
    // flat.fields and carry no names of their own.
    std::vector<Value> values;
    values.reserve(flat.fields.size());
    for (const auto& f : flat.fields) {
        values.push_back(ValueOf<T>(record.*(f.second)));
    }
    return Value::Ref(g.AddClassObject(g.InternClass(schema), std::move(values)));
}

// Enum values are value types: the formatter writes them in place as a class of one `value__`.
Value AddEnum(NrbfGraph& g, const ClassInfo& schema, int32_t value) {
    // Inline places the object inside its owner, whereas records and lists are linked through Ref.
    return Value::Inline(g.AddClassObject(g.InternClass(schema), {Value::Int32(value)}));
}

Value AddString(NrbfGraph& g, const std::string& text) {
    return Value::Inline(g.AddString(text));
}

Value AddIntList(NrbfGraph& g, const std::vector<int32_t>& values) {
    auto size = static_cast<int32_t>(values.size());
    Object items;
    items.kind = Object::Kind::PRIMITIVE_ARRAY;
    items.elementType = TypeInfo::Primitive(PrimitiveType::INT32);
    // The array gets the capacity, not the count. Five values give a length of 8 and 32 raw bytes,
    // the last 12 of which stay zero as unused slots.
    items.length = SaveCodec::ListCapacity(size);
    items.raw.assign(static_cast<size_t>(items.length) * 4, 0);
    for (size_t i = 0; i < values.size(); ++i) {
        auto u = static_cast<uint32_t>(values[i]);
        // Lowest byte first, whatever the machine: 258 becomes 02 01 00 00. Going through uint32_t
        // fills the upper bytes of negatives correctly, so -1 becomes four FF bytes.
        for (int k = 0; k < 4; ++k) {
            items.raw[4 * i + k] = static_cast<uint8_t>(u >> (8 * k));
        }
    }
    int32_t itemsId = g.Add(std::move(items));
    // A list filled by Add has been changed once per element.
    return Value::Ref(g.AddClassObject(g.InternClass(S().intList),
                                       {Value::Ref(itemsId), Value::Int32(size), Value::Int32(size)}));
}

template <typename T, typename AddElement>
Value AddRecordList(NrbfGraph& g, const ClassInfo& listSchema, const ClassInfo& elementSchema,
                    const std::vector<T>& elements, AddElement addElement) {
    auto size = static_cast<int32_t>(elements.size());
    Object items;
    items.kind = Object::Kind::OBJECT_ARRAY;
    items.elementType = ClassType(elementSchema);
    items.length = SaveCodec::ListCapacity(size);
    items.items.reserve(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
        // addElement puts each record into the graph before the array itself is added; items is a
        // local object, so the growing graph cannot move it. Slots past the last element get no
        // entry: five records list indexes 0 to 4 in an array of length 8.
        items.items.emplace_back(static_cast<int32_t>(i), addElement(elements[i]));
    }
    int32_t itemsId = g.Add(std::move(items));
    return Value::Ref(g.AddClassObject(g.InternClass(listSchema),
                                       {Value::Ref(itemsId), Value::Int32(size), Value::Int32(size)}));
}

Value AddTile(NrbfGraph& g, const TileData& t) {
    const Schemas& s = S();
    std::vector<Value> v;
    v.reserve(s.tile.members.size());
    v.push_back(AddEnum(g, s.tileType, static_cast<int32_t>(t.type)));
    v.push_back(Value::Int32(t.posX));
    v.push_back(Value::Int32(t.posY));
    v.push_back(Value::Boolean(t.firstConstructed));
    v.push_back(Value::Boolean(t.inRoad));
    v.push_back(Value::Single(t.time));
    v.push_back(Value::Boolean(t.expands));
    v.push_back(Value::Single(t.expandTime));
    v.push_back(Value::Int32(t.heavyInterval));
    v.push_back(Value::Single(t.healthPercent));
    v.push_back(Value::Int32(t.marker));
    v.push_back(Value::Single(t.extraTime));
    v.push_back(Value::Boolean(t.darkTile));
    v.push_back(AddString(g, t.name));
    return Value::Ref(g.AddClassObject(g.InternClass(s.tile), std::move(v)));
}

Value AddUnit(NrbfGraph& g, const UnitData& u) {
    const Schemas& s = S();
    std::vector<Value> v;
    v.reserve(s.unit.members.size());
    v.push_back(AddEnum(g, s.unitType, static_cast<int32_t>(u.type)));
    v.push_back(Value::Single(u.time));
    v.push_back(Value::Single(u.healthPercent));
    v.push_back(Value::Single(u.posX));
    v.push_back(Value::Single(u.posY));
    v.push_back(Value::Int32(u.tilePosX));
    v.push_back(Value::Int32(u.tilePosY));
    return Value::Ref(g.AddClassObject(g.InternClass(s.unit), std::move(v)));
}

int32_t CheckedSize(size_t n) {
    // The limit is 2^30 - 1. ListCapacity rounds that up to 2^30, which still fits in int32_t; a
    // count above 2^30 would make it double to 2^31 and overflow.
    if (n > 0x3fffffff) {
        throw PersistenceError("cannot write a list of " + std::to_string(n) + " records");
    }
    return static_cast<int32_t>(n);
}

std::vector<uint8_t> WriteRoot(NrbfGraph& g, const Value& root) {
    // The root is added after everything it contains, so its id is not known before this point.
    g.rootId = root.objectId;
    return nrbf::NrbfWriter::Write(g);
}

// --- reading graphs ----------------------------------------------------------------------------------

template <typename R, typename T>
R ReadFlat(const NrbfBinder::Scope& parent, size_t member, const ClassInfo& schema,
           const FlatRecord<R, T>& flat) {
    // The member is opened as a scope of its own, so the indexes start again at 0 and match
    // flat.fields.
    NrbfBinder::Scope s = parent.Record(member, schema);
    R record;
    for (size_t i = 0; i < flat.fields.size(); ++i) {
        record.*(flat.fields[i].second) = Read<T>(s, i);
    }
    return record;
}

// Serves the files whose root object is a list. decode turns one element scope into a record, and
// records are kept in the order Elements visits them. An exception from reading or decoding passes
// straight through, so a caller gets the finished list or nothing.
template <typename T, typename Decode>
std::vector<T> ReadRootList(std::span<const uint8_t> bytes, const ClassInfo& listSchema,
                            const ClassInfo& elementSchema, Decode decode) {
    NrbfGraph g = nrbf::NrbfReader::Read(bytes.data(), bytes.size());
    NrbfBinder b(g);
    NrbfBinder::Scope list = b.Root(listSchema);
    std::vector<T> result;
    list.Elements(elementSchema, [&](const NrbfBinder::Scope& e) { result.push_back(decode(e)); });
    return result;
}

} // namespace

// Follows the growth of a .NET List filled one element at a time: nothing for an empty list, then
// 4, then doubling. So 3 and 4 give 4, 5 gives 8 and 9 gives 16.
int32_t SaveCodec::ListCapacity(int32_t size) {
    if (size <= 0) {
        return 0;
    }
    int32_t capacity = 4;
    while (capacity < size) {
        capacity *= 2;
    }
    return capacity;
}

std::vector<uint8_t> SaveCodec::EncodeLevel(const LevelData& d) {
    const Schemas& s = S();
    NrbfGraph g;
    std::vector<Value> v;
    v.reserve(s.level.members.size());
    v.push_back(AddString(g, d.version));
    v.push_back(AddFlat(g, s.constructed, s.constructedFields, d.constructed));
    v.push_back(AddFlat(g, s.unlocked, s.unlockedFields, d.unlocked));
    v.push_back(AddFlat(g, s.endStats, s.endStatsFields, d.endStats));
    v.push_back(Value::Int32(d.darkBarracksSpawned));
    v.push_back(Value::Single(d.gameTime));
    v.push_back(Value::Int32(d.tutorialStep));
    v.push_back(Value::Single(d.spawnTime));
    v.push_back(AddEnum(g, s.gameMode, static_cast<int32_t>(d.gameMode)));
    // Both resource records use one schema but become two objects, told apart by their position.
    v.push_back(AddFlat(g, s.resources, s.resourcesFields, d.availableResources));
    v.push_back(AddFlat(g, s.resources, s.resourcesFields, d.resourceTime));
    v.push_back(Value::Int32(d.color));
    // Called for its exception: AddIntList narrows the size to int32_t by itself, so the check
    // must come first.
    CheckedSize(d.arriveOrder.size());
    v.push_back(AddIntList(g, d.arriveOrder));
    CheckedSize(d.enemyMarkerData.size());
    v.push_back(AddRecordList(g, s.markerList, s.marker, d.enemyMarkerData, [&](const EnemyMarkerData& m) {
        return AddFlat(g, s.marker, s.markerFields, m);
    }));
    v.push_back(Value::Int32(d.maxSeeders));
    v.push_back(Value::Single(d.pauseTime));
    return WriteRoot(g, Value::Ref(g.AddClassObject(g.InternClass(s.level), std::move(v))));
}

std::vector<uint8_t> SaveCodec::EncodeTiles(const std::vector<TileData>& tiles) {
    NrbfGraph g;
    // The size check has to precede the narrowing cast in AddRecordList. An empty vector still
    // yields a list object, with an item array of length 0.
    CheckedSize(tiles.size());
    Value root =
        AddRecordList(g, S().tileList, S().tile, tiles, [&](const TileData& t) { return AddTile(g, t); });
    return WriteRoot(g, root);
}

std::vector<uint8_t> SaveCodec::EncodeUnits(const std::vector<UnitData>& units) {
    NrbfGraph g;
    CheckedSize(units.size());
    // The list object itself is the root, with no enclosing record, which is what DecodeUnits
    // expects.
    Value root =
        AddRecordList(g, S().unitList, S().unit, units, [&](const UnitData& u) { return AddUnit(g, u); });
    return WriteRoot(g, root);
}

} // namespace sw

namespace sw {

LevelData SaveCodec::DecodeLevel(std::span<const uint8_t> bytes) {
    const Schemas& s = S();
    NrbfGraph g = nrbf::NrbfReader::Read(bytes.data(), bytes.size());
    NrbfBinder b(g);
    NrbfBinder::Scope root = b.Root(s.level);
    LevelData d;
    // i steps through the members of Schemas::level, one per statement. Two uses of i++ among the
    // arguments of one call would have no fixed order, so each read keeps a statement of its own.
    size_t i = 0;
    d.version = root.String(i++);
    d.constructed = ReadFlat(root, i++, s.constructed, s.constructedFields);
    d.unlocked = ReadFlat(root, i++, s.unlocked, s.unlockedFields);
    d.endStats = ReadFlat(root, i++, s.endStats, s.endStatsFields);
    d.darkBarracksSpawned = root.Int32(i++);
    d.gameTime = root.Single(i++);
    d.tutorialStep = root.Int32(i++);
    d.spawnTime = root.Single(i++);
    d.gameMode = static_cast<GameMode>(root.Enum(i++, s.gameMode));
    d.availableResources = ReadFlat(root, i++, s.resources, s.resourcesFields);
    d.resourceTime = ReadFlat(root, i++, s.resources, s.resourcesFields);
    d.color = root.Int32(i++);
    d.arriveOrder = root.Int32List(i++, s.intList);
    root.RecordList(i++, s.markerList, s.marker, [&](const NrbfBinder::Scope& m) {
        EnemyMarkerData marker;
        // m is already the scope of one marker, so its members are read directly; ReadFlat would
        // first open a member of a parent. The field list is the one AddFlat wrote with, which
        // keeps the two orders alike.
        for (size_t k = 0; k < s.markerFields.fields.size(); ++k) {
            marker.*(s.markerFields.fields[k].second) = m.Int32(k);
        }
        d.enemyMarkerData.push_back(marker);
    });
    d.maxSeeders = root.Int32(i++);
    d.pauseTime = root.Single(i++);
    return d;
}

std::vector<TileData> SaveCodec::DecodeTiles(std::span<const uint8_t> bytes) {
    const Schemas& s = S();
    return ReadRootList<TileData>(bytes, s.tileList, s.tile, [&](const NrbfBinder::Scope& e) {
        TileData t;
        // The counter belongs to one element and restarts at 0 for the next.
        size_t i = 0;
        t.type = static_cast<TileType>(e.Enum(i++, s.tileType));
        t.posX = e.Int32(i++);
        t.posY = e.Int32(i++);
        t.firstConstructed = e.Boolean(i++);
        t.inRoad = e.Boolean(i++);
        t.time = e.Single(i++);
        t.expands = e.Boolean(i++);
        t.expandTime = e.Single(i++);
        t.heavyInterval = e.Int32(i++);
        t.healthPercent = e.Single(i++);
        t.marker = e.Int32(i++);
        t.extraTime = e.Single(i++);
        t.darkTile = e.Boolean(i++);
        t.name = e.String(i++);
        return t;
    });
}

std::vector<UnitData> SaveCodec::DecodeUnits(std::span<const uint8_t> bytes) {
    const Schemas& s = S();
    return ReadRootList<UnitData>(bytes, s.unitList, s.unit, [&](const NrbfBinder::Scope& e) {
        UnitData u;
        size_t i = 0;
        // The reads cover the seven positions that AddUnit fills, from type at 0 to tilePosY at 6.
        u.type = static_cast<UnitType>(e.Enum(i++, s.unitType));
        u.time = e.Single(i++);
        u.healthPercent = e.Single(i++);
        u.posX = e.Single(i++);
        u.posY = e.Single(i++);
        u.tilePosX = e.Int32(i++);
        u.tilePosY = e.Int32(i++);
        return u;
    });
}

} // namespace sw
