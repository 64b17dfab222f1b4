/*
 * Holds the graph that the reader fills and the binder walks: type descriptions, primitive values
 * packed into bits, classes by index and objects by id. Values name objects by id rather than by
 * pointer, so a value may be made before its object is added. Objects stay in the order they were
 * added, and a table maps each id to its position.
 */
#include "persistence/nrbf/NrbfGraph.h"

#include "persistence/PersistenceError.h"

#include <cstring>

namespace sw::nrbf {

TypeInfo TypeInfo::Primitive(PrimitiveType p) {
    TypeInfo t;
    t.type = BinaryType::PRIMITIVE;
    t.primitive = p;
    return t;
}

TypeInfo TypeInfo::String() {
    TypeInfo t;
    t.type = BinaryType::STRING;
    return t;
}

TypeInfo TypeInfo::Object() {
    TypeInfo t;
    t.type = BinaryType::OBJECT;
    return t;
}

TypeInfo TypeInfo::SystemClass(std::string name) {
    TypeInfo t;
    t.type = BinaryType::SYSTEM_CLASS;
    t.className = std::move(name);
    return t;
}

TypeInfo TypeInfo::Class(std::string name, std::string library) {
    TypeInfo t;
    t.type = BinaryType::CLASS;
    t.className = std::move(name);
    t.library = std::move(library);
    return t;
}

TypeInfo TypeInfo::PrimitiveArray(PrimitiveType p) {
    TypeInfo t;
    t.type = BinaryType::PRIMITIVE_ARRAY;
    t.primitive = p;
    return t;
}

// Kinds in the default branch carry no further data. Fields that a kind does not use keep their
// defaults and are ignored. The defaulted comparisons of MemberInfo and ClassInfo rely on this
// operator too.
bool TypeInfo::operator==(const TypeInfo& other) const {
    if (type != other.type) {
        return false;
    }
    switch (type) {
    case BinaryType::PRIMITIVE:
    case BinaryType::PRIMITIVE_ARRAY:
        return primitive == other.primitive;
    case BinaryType::SYSTEM_CLASS:
        return className == other.className;
    case BinaryType::CLASS:
        return className == other.className && library == other.library;
    default:
        return true;
    }
}

std::string TypeInfo::Describe() const {
    switch (type) {
    case BinaryType::PRIMITIVE:
        return "primitive " + std::to_string(static_cast<int>(primitive));
    case BinaryType::STRING:
        return "string";
    case BinaryType::OBJECT:
        return "object";
    case BinaryType::SYSTEM_CLASS:
        return "system class " + className;
    case BinaryType::CLASS:
        return "class " + className + " of \"" + library + "\"";
    case BinaryType::OBJECT_ARRAY:
        return "object array";
    case BinaryType::STRING_ARRAY:
        return "string array";
    case BinaryType::PRIMITIVE_ARRAY:
        return "primitive array " + std::to_string(static_cast<int>(primitive));
    }
    return "unknown type";
}

Value Value::Int32(int32_t v) {
    Value x;
    x.kind = Kind::PRIMITIVE;
    x.primitive = PrimitiveType::INT32;
    // Goes through uint32_t to keep the upper half zero: -1 is stored as 0xFFFFFFFF, where a
    // direct widening would set all 64 bits.
    x.bits = static_cast<uint32_t>(v);
    return x;
}

Value Value::Single(float v) {
    uint32_t b;
    // Copies the bit pattern, not the number: 1.0f becomes 0x3F800000. AsSingle reverses it.
    std::memcpy(&b, &v, sizeof b);
    Value x;
    x.kind = Kind::PRIMITIVE;
    x.primitive = PrimitiveType::SINGLE;
    x.bits = b;
    return x;
}

Value Value::Boolean(bool v) {
    Value x;
    x.kind = Kind::PRIMITIVE;
    x.primitive = PrimitiveType::BOOLEAN;
    x.bits = v ? 1 : 0;
    return x;
}

Value Value::Ref(int32_t id) {
    Value x;
    x.kind = Kind::OBJECT;
    x.objectId = id;
    return x;
}

// Leads to the object just as Ref does; only the flag differs, and NrbfBinder does not look at it.
Value Value::Inline(int32_t id) {
    Value x = Ref(id);
    x.inlined = true;
    return x;
}

float Value::AsSingle() const {
    auto b = static_cast<uint32_t>(bits);
    float f;
    std::memcpy(&f, &b, sizeof f);
    return f;
}

// Does not enter the name in `classByName`, so InternClass will not find a class added this way,
// and equal descriptions get separate indexes.
size_t NrbfGraph::AddClass(ClassInfo info) {
    classes.push_back(std::move(info));
    return classes.size() - 1;
}

size_t NrbfGraph::InternClass(const ClassInfo& info) {
    // The name alone decides; for a known name the library and members of `info` are not compared.
    auto it = classByName.find(info.name);
    if (it != classByName.end()) {
        return it->second;
    }
    size_t index = AddClass(info);
    classByName.emplace(info.name, index);
    return index;
}

int32_t NrbfGraph::Add(Object object) {
    if (object.id == 0) {
        // Skips ids that were given explicitly: after objects 1 and 2, the first object with id 0
        // becomes 3.
        while (indexById.count(nextId) != 0) {
            ++nextId;
        }
        object.id = nextId++;
    }
    // Records the position the object is about to take, so this must run before push_back. A
    // duplicate throws here with the graph unchanged.
    auto [it, added] = indexById.emplace(object.id, objects.size());
    if (!added) {
        throw PersistenceError("save file damaged: object id " + std::to_string(object.id) + " used twice");
    }
    objects.push_back(std::move(object));
    return it->first;
}

const Object* NrbfGraph::Find(int32_t id) const {
    // Graphs built to be written number their objects 1, 2, 3, ... in order: no table needed.
    if (id > 0 && static_cast<size_t>(id) <= objects.size() &&
        objects[static_cast<size_t>(id) - 1].id == id) {
        return &objects[static_cast<size_t>(id) - 1];
    }
    // Needed for graphs read from a file, where ids can come in any order: object 5 stored second
    // is not in slot 4, so only the table finds it.
    auto it = indexById.find(id);
    return it == indexById.end() ? nullptr : &objects[it->second];
}

Object* NrbfGraph::Find(int32_t id) {
    return const_cast<Object*>(static_cast<const NrbfGraph&>(*this).Find(id));
}

int32_t NrbfGraph::AddString(std::string text) {
    Object o;
    o.kind = Object::Kind::STRING;
    o.text = std::move(text);
    return Add(std::move(o));
}

// The number of members is not compared with the class here; NrbfBinder::CheckClass does that when
// the object is bound.
int32_t NrbfGraph::AddClassObject(size_t classIndex, std::vector<Value> members) {
    Object o;
    o.kind = Object::Kind::CLASS;
    o.classIndex = classIndex;
    o.members = std::move(members);
    return Add(std::move(o));
}

} // namespace sw::nrbf
