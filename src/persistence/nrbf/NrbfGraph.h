#pragma once

#include "persistence/nrbf/NrbfEnums.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sw::nrbf {

// The type of a member, or of an array's elements, as a class record describes it. Libraries are named,
// not numbered: the numbers belong to one stream only.
struct TypeInfo {
    BinaryType type = BinaryType::OBJECT;
    PrimitiveType primitive = PrimitiveType::INT32; // PRIMITIVE and PRIMITIVE_ARRAY
    std::string className;                          // SYSTEM_CLASS and CLASS
    std::string library;                            // CLASS

    static TypeInfo Primitive(PrimitiveType p);
    static TypeInfo String();
    static TypeInfo Object();
    static TypeInfo SystemClass(std::string name);
    static TypeInfo Class(std::string name, std::string library);
    static TypeInfo PrimitiveArray(PrimitiveType p);

    // Compares only what the kind of type carries.
    bool operator==(const TypeInfo& other) const;
    std::string Describe() const;
};

struct MemberInfo {
    std::string name;
    TypeInfo type;
    bool operator==(const MemberInfo&) const = default;
};

struct ClassInfo {
    std::string name;
    std::string library; // empty: a system class, written without a library
    std::vector<MemberInfo> members;
    bool operator==(const ClassInfo&) const = default;
};

// One member or array element: nothing, a primitive, or an object of the graph. An inlined object is
// written in place (strings, and enum values as the formatter writes value types); any other object
// is written by reference and follows later in the stream.
struct Value {
    enum class Kind : uint8_t { NONE, PRIMITIVE, OBJECT };
    Kind kind = Kind::NONE;
    PrimitiveType primitive = PrimitiveType::INT32;
    bool inlined = false;
    int32_t objectId = 0;
    uint64_t bits = 0; // the primitive's little-endian bits

    static Value Null() { return {}; }
    static Value Int32(int32_t v);
    static Value Single(float v);
    static Value Boolean(bool v);
    static Value Ref(int32_t id);
    static Value Inline(int32_t id);

    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    float AsSingle() const;
    bool AsBoolean() const { return bits != 0; }
};

struct Object {
    enum class Kind : uint8_t { CLASS, STRING, PRIMITIVE_ARRAY, OBJECT_ARRAY };
    Kind kind = Kind::CLASS;
    int32_t id = 0;
    size_t classIndex = 0;      // CLASS
    std::vector<Value> members; // CLASS: one per member of its class, in order
    std::string text;           // STRING
    TypeInfo elementType;       // arrays
    int32_t length = 0;         // arrays
    std::vector<uint8_t> raw;   // PRIMITIVE_ARRAY: the elements as little-endian bytes
    // OBJECT_ARRAY: the elements that are not null, by ascending index. Kept sparse because a run of
    // nulls costs a few bytes in the stream however long it is.
    std::vector<std::pair<int32_t, Value>> items;
};

// A decoded or to-be-written object graph: classes, objects by id, and the root.
class NrbfGraph {
public:
    int32_t rootId = 0;

    // Adds a class description (the reader keeps one per class record it meets). References to
    // classes stay valid as more are added.
    size_t AddClass(ClassInfo info);
    // The index of the class with this name, adding it the first time (for building graphs to write).
    size_t InternClass(const ClassInfo& info);
    const ClassInfo& Class(size_t index) const { return classes[index]; }
    size_t ClassCount() const { return classes.size(); }

    // Adds an object; an id of 0 takes the next free positive id. Returns the id; a duplicate id is a
    // PersistenceError. Pointers from Find stay valid as more objects are added.
    int32_t Add(Object object);
    const Object* Find(int32_t id) const;
    Object* Find(int32_t id);
    const std::deque<Object>& Objects() const { return objects; }

    // Room for about n objects, to spare the id table its rehashing.
    void Reserve(size_t n) { indexById.reserve(n); }

    // Building helpers.
    int32_t AddString(std::string text);
    int32_t AddClassObject(size_t classIndex, std::vector<Value> members);

private:
    std::deque<ClassInfo> classes; // a deque: references stay valid while the reader adds classes
    std::unordered_map<std::string, size_t> classByName;
    std::deque<Object> objects; // a deque: no copies while growing, and pointers stay valid
    std::unordered_map<int32_t, size_t> indexById;
    int32_t nextId = 1;
};

} // namespace sw::nrbf
