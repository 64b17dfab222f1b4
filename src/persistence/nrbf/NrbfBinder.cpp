#include "persistence/nrbf/NrbfBinder.h"

#include "persistence/PersistenceError.h"

#include <algorithm>
#include <cstring>

namespace sw::nrbf {

void NrbfBinder::Fail(const std::string& where, const std::string& what) {
    throw PersistenceError("save file damaged: " + where + ": " + what);
}

const Object& NrbfBinder::Resolve(const Value& value, const std::string& where) const {
    if (value.kind == Value::Kind::NONE) {
        Fail(where, "null where a value is needed");
    }
    if (value.kind != Value::Kind::OBJECT) {
        Fail(where, "a primitive where an object is needed");
    }
    const Object* o = graph.Find(value.objectId);
    if (o == nullptr) {
        Fail(where, "reference to missing object " + std::to_string(value.objectId));
    }
    return *o;
}

void NrbfBinder::Enter(const Object& object, const std::string& where) {
    if (std::find(path.begin(), path.end(), object.id) != path.end()) {
        Fail(where, "object " + std::to_string(object.id) + " contains itself (a cycle)");
    }
    if (!visited.insert(object.id).second) {
        Fail(where, "object " + std::to_string(object.id) + " is referred to twice");
    }
    if (static_cast<int>(path.size()) >= kMaxDepth) {
        Fail(where, "records nested deeper than " + std::to_string(kMaxDepth));
    }
    path.push_back(object.id);
}

void NrbfBinder::Leave() {
    path.pop_back();
}

NrbfBinder::Scope NrbfBinder::Root(const ClassInfo& schema) {
    return Scope(*this, Value::Ref(graph.rootId), schema, schema.name);
}

NrbfBinder::Scope::Scope(NrbfBinder& binder, const Value& value, const ClassInfo& schema,
                         const std::string& where)
    : binder(binder), object(&binder.Resolve(value, where)), schema(schema), where(where) {
    if (object->kind != Object::Kind::CLASS) {
        Fail(where, "not a class record where " + schema.name + " is expected");
    }
    const ClassInfo& actual = binder.graph.Class(object->classIndex);
    if (actual.name != schema.name) {
        Fail(where, "class " + actual.name + " where " + schema.name + " is expected");
    }
    if (actual.library != schema.library) {
        Fail(where, "class " + schema.name + " from library \"" + actual.library + "\"");
    }
    if (actual.members.size() != schema.members.size()) {
        Fail(where, "class " + schema.name + " with " + std::to_string(actual.members.size()) +
                        " members, not " + std::to_string(schema.members.size()));
    }
    for (size_t i = 0; i < schema.members.size(); ++i) {
        const MemberInfo& a = actual.members[i];
        const MemberInfo& s = schema.members[i];
        if (a.name != s.name) {
            Fail(where, "member " + std::to_string(i) + " is " + a.name + ", not " + s.name);
        }
        if (!(a.type == s.type)) {
            Fail(Where(i), a.type.Describe() + " where " + s.type.Describe() + " is expected");
        }
    }
    if (object->members.size() != schema.members.size()) {
        Fail(where, "object holds " + std::to_string(object->members.size()) + " values");
    }
    binder.Enter(*object, where);
}

NrbfBinder::Scope::~Scope() {
    binder.Leave();
}

std::string NrbfBinder::Scope::Where(size_t member) const {
    return where + "." + schema.members[member].name;
}

const Value& NrbfBinder::Scope::Member(size_t member, BinaryType expected) const {
    if (member >= schema.members.size() || schema.members[member].type.type != expected) {
        // A mistake in our own decoder, not in the file; reported the same way all the same.
        Fail(where, "member " + std::to_string(member) + " read as the wrong kind");
    }
    return object->members[member];
}

const Value& NrbfBinder::Scope::Primitive(size_t member, PrimitiveType p) const {
    const Value& v = Member(member, BinaryType::PRIMITIVE);
    if (v.kind != Value::Kind::PRIMITIVE || v.primitive != p) {
        Fail(Where(member), "not a primitive of its declared type");
    }
    return v;
}

int32_t NrbfBinder::Scope::Int32(size_t member) const {
    return Primitive(member, PrimitiveType::INT32).AsInt32();
}

float NrbfBinder::Scope::Single(size_t member) const {
    return Primitive(member, PrimitiveType::SINGLE).AsSingle();
}

bool NrbfBinder::Scope::Boolean(size_t member) const {
    return Primitive(member, PrimitiveType::BOOLEAN).AsBoolean();
}

std::string NrbfBinder::Scope::String(size_t member) const {
    const Object& o = binder.Resolve(Member(member, BinaryType::STRING), Where(member));
    if (o.kind != Object::Kind::STRING) {
        Fail(Where(member), "not a string");
    }
    return o.text;
}

int32_t NrbfBinder::Scope::Enum(size_t member, const ClassInfo& enumSchema) const {
    Scope e(binder, Member(member, BinaryType::CLASS), enumSchema, Where(member));
    return e.Int32(0);
}

NrbfBinder::Scope NrbfBinder::Scope::Record(size_t member, const ClassInfo& schema) const {
    BinaryType kind = this->schema.members.at(member).type.type;
    if (kind != BinaryType::CLASS && kind != BinaryType::SYSTEM_CLASS) {
        Fail(Where(member), "read as a record but declared " + this->schema.members[member].type.Describe());
    }
    return Scope(binder, object->members[member], schema, Where(member));
}

std::vector<int32_t> NrbfBinder::Scope::Int32List(size_t member, const ClassInfo& listSchema) const {
    Scope list = Record(member, listSchema);
    const std::string at = Where(member);
    const Object& items = binder.Resolve(list.Member(0, BinaryType::PRIMITIVE_ARRAY), at + "._items");
    if (items.kind != Object::Kind::PRIMITIVE_ARRAY || items.elementType.primitive != PrimitiveType::INT32) {
        Fail(at + "._items", "not an array of int32");
    }
    PathGuard onPath(binder, items, at + "._items");
    int32_t size = list.Int32(1);
    if (size < 0 || size > items.length) {
        Fail(at + "._size", std::to_string(size) + " outside the capacity " + std::to_string(items.length));
    }
    std::vector<int32_t> result(static_cast<size_t>(size));
    for (size_t i = 0; i < result.size(); ++i) {
        uint32_t u;
        std::memcpy(&u, items.raw.data() + 4 * i, 4);
        // The stream is little-endian; so is every machine the game ships on.
        result[i] = static_cast<int32_t>(u);
    }
    return result;
}

const Object& NrbfBinder::Scope::ListItems(const ClassInfo& elementSchema) const {
    // Member 0 is `_items`, member 1 `_size`.
    const std::string at = where + "._items";
    const Object& items = binder.Resolve(Member(0, BinaryType::CLASS), at);
    if (items.kind != Object::Kind::OBJECT_ARRAY ||
        !(items.elementType == TypeInfo::Class(elementSchema.name, elementSchema.library))) {
        Fail(at, "not an array of " + elementSchema.name);
    }
    int32_t size = Int32(1);
    if (size < 0 || size > items.length) {
        Fail(where + "._size",
             std::to_string(size) + " outside the capacity " + std::to_string(items.length));
    }
    // The first _size places hold the elements and the unused capacity holds nulls.
    if (items.items.size() != static_cast<size_t>(size) ||
        (size > 0 && items.items.back().first != size - 1)) {
        Fail(at, "elements and nulls do not match the size " + std::to_string(size));
    }
    return items;
}

} // namespace sw::nrbf
