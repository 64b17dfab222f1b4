/*
 * Walks a decoded graph against expected schemas and hands out typed member values. Root opens a
 * Scope on the root object, and Record, Enum and the list readers open nested ones. Opening a
 * Scope resolves the value, checks it and puts its id on the path; closing it takes the last id
 * off, so scopes must end in reverse order of opening. The path, the ids already visited and the
 * classes already matched are shared through the binder. Visited ids are not forgotten, so one
 * binder can read a given record, enum or list only once.
 */
#include "persistence/nrbf/NrbfBinder.h"

#include "persistence/PersistenceError.h"

#include <algorithm>
#include <cstring>

namespace sw::nrbf {

namespace {

// "List<Sagewood.TileData>" for the formatter's long generic name, for readable messages.
std::string ShortName(const std::string& name) {
    const std::string list = "System.Collections.Generic.List`1[[";
    if (name.compare(0, list.size(), list) != 0) {
        return name;
    }
    // Takes the text up to the first comma, where the assembly part begins:
    // "...List`1[[Sagewood.TileData, X" gives "List<Sagewood.TileData>". With no comma the whole
    // rest is kept.
    size_t end = name.find(',', list.size());
    return "List<" +
           name.substr(list.size(), end == std::string::npos ? std::string::npos : end - list.size()) + ">";
}

} // namespace

void NrbfBinder::Fail(const std::string& where, const std::string& what) {
    throw PersistenceError("save file damaged: " + where + ": " + what);
}

std::string NrbfBinder::Where(const Scope& at, size_t member) {
    return member == SIZE_MAX ? at.Where() : at.Where(member);
}

// Sets `why` only when it returns nullptr, so a caller may read it only then.
const Object* NrbfBinder::Lookup(const Value& value, const char*& why) const {
    if (value.kind == Value::Kind::NONE) {
        why = "null where a value is needed";
        return nullptr;
    }
    if (value.kind != Value::Kind::OBJECT) {
        why = "a primitive where an object is needed";
        return nullptr;
    }
    const Object* o = graph.Find(value.objectId);
    if (o == nullptr) {
        why = "reference to a missing object";
    }
    return o;
}

const Object& NrbfBinder::Resolve(const Value& value, const Scope& owner, size_t member) const {
    const char* why = nullptr;
    const Object* o = Lookup(value, why);
    if (o == nullptr) {
        Fail(Where(owner, member), why);
    }
    return *o;
}

// The path is searched before `visited` because each id on the path is also in `visited`; the
// other order would report a cycle as a second reference. With kMaxDepth 8 the eighth nested
// object still enters and the ninth fails. Strings do not pass through here, which is why they may
// be shared.
void NrbfBinder::CheckEnter(const Object& object, const Scope& at, size_t member) const {
    if (std::find(path.begin(), path.end(), object.id) != path.end()) {
        Fail(Where(at, member), "object " + std::to_string(object.id) + " contains itself (a cycle)");
    }
    if (visited.count(object.id) != 0) {
        Fail(Where(at, member), "object " + std::to_string(object.id) + " is referred to twice");
    }
    if (static_cast<int>(path.size()) >= kMaxDepth) {
        Fail(Where(at, member), "records nested deeper than " + std::to_string(kMaxDepth));
    }
}

void NrbfBinder::CheckClass(const Object& object, const ClassInfo& schema, const Scope& at) {
    if (object.kind != Object::Kind::CLASS) {
        Fail(at.Where(), "not a class record where " + schema.name + " is expected");
    }
    // Checked for each object, ahead of the shortcut below: `verified` speaks for the class
    // description, not for the number of values this object holds, and Member indexes those values
    // by schema position.
    if (object.members.size() != schema.members.size()) {
        Fail(at.Where(), "object holds " + std::to_string(object.members.size()) + " values for " +
                             std::to_string(schema.members.size()) + " members");
    }
    // Matches by the address of the schema, so callers should pass the same ClassInfo object each
    // time; an equal copy is compared in full again.
    if (object.classIndex < verified.size() && verified[object.classIndex] == &schema) {
        return;
    }
    const ClassInfo& actual = graph.Class(object.classIndex);
    if (actual.name != schema.name) {
        Fail(at.Where(), "class " + actual.name + " where " + schema.name + " is expected");
    }
    if (actual.library != schema.library) {
        Fail(at.Where(), "class " + schema.name + " from library \"" + actual.library + "\"");
    }
    // Must precede the loop, which indexes both member lists by the schema's count.
    if (actual.members.size() != schema.members.size()) {
        Fail(at.Where(), "class " + schema.name + " with " + std::to_string(actual.members.size()) +
                             " members, not " + std::to_string(schema.members.size()));
    }
    for (size_t i = 0; i < schema.members.size(); ++i) {
        const MemberInfo& a = actual.members[i];
        const MemberInfo& s = schema.members[i];
        if (a.name != s.name) {
            Fail(at.Where(), "member " + std::to_string(i) + " is " + a.name + ", not " + s.name);
        }
        if (!(a.type == s.type)) {
            Fail(at.Where() + "." + s.name,
                 a.type.Describe() + " where " + s.type.Describe() + " is expected");
        }
    }
    if (object.classIndex < verified.size()) {
        verified[object.classIndex] = &schema;
    }
}

// Leave takes the id off `path` but not out of `visited`; that difference tells a cycle from a
// second reference.
void NrbfBinder::Enter(const Object& object) {
    visited.insert(object.id);
    path.push_back(object.id);
}

void NrbfBinder::Leave() {
    path.pop_back();
}

NrbfBinder::Scope NrbfBinder::Root(const ClassInfo& schema) {
    // Set before the Scope is built, since a failure in its constructor already prints this name.
    rootName = ShortName(schema.name);
    return Scope(*this, Value::Ref(graph.rootId), schema, nullptr, SIZE_MAX, -1);
}

NrbfBinder::Scope::Scope(NrbfBinder& binder, const Value& value, const ClassInfo& schema, const Scope* parent,
                         size_t member, int32_t index)
    : binder(binder), schema(schema), parent(parent), memberInParent(member), indexInParent(index) {
    // Where works here although `object` is still null, because it uses only the parent, the
    // schema and the position. Enter comes last: if a check throws, the destructor does not run,
    // so nothing may be on the path yet.
    const Object& o = binder.Resolve(value, *this, SIZE_MAX);
    // The shape of the graph first: a reference back to an ancestor is a cycle, whatever its class.
    binder.CheckEnter(o, *this, SIZE_MAX);
    binder.CheckClass(o, schema, *this);
    binder.Enter(o);
    object = &o;
}

NrbfBinder::Scope::~Scope() {
    binder.Leave();
}

// Climbs to the root, each scope being named by its parent. For "LevelData.enemyMarkerData[1]" the
// element adds "[1]" to its list's place, and the list gets ".enemyMarkerData" from the root's
// schema.
std::string NrbfBinder::Scope::Where() const {
    if (parent == nullptr) {
        return binder.rootName;
    }
    if (memberInParent == SIZE_MAX) {
        return parent->Where() + "[" + std::to_string(indexInParent) + "]";
    }
    return parent->Where(memberInParent);
}

std::string NrbfBinder::Scope::Where(size_t member) const {
    return Where() + "." + (member < schema.members.size() ? schema.members[member].name : "?");
}

const Value& NrbfBinder::Scope::Member(size_t member, BinaryType expected) const {
    if (member >= schema.members.size() || schema.members[member].type.type != expected) {
        // A mistake in our own decoder, not in the file; reported the same way all the same.
        Fail(Where(), "member " + std::to_string(member) + " read as the wrong kind");
    }
    return object->members[member];
}

const Value& NrbfBinder::Scope::Primitive(size_t member, PrimitiveType p) const {
    const Value& v = Member(member, BinaryType::PRIMITIVE);
    // Member has compared only the declared type; this looks at the value itself.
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

// A null string member fails in Resolve, while an empty string is returned as such. The object is
// not entered, so several members may refer to one string.
std::string NrbfBinder::Scope::String(size_t member) const {
    const Object& o = binder.Resolve(Member(member, BinaryType::STRING), *this, member);
    if (o.kind != Object::Kind::STRING) {
        Fail(Where(member), "not a string");
    }
    return o.text;
}

int32_t NrbfBinder::Scope::Enum(size_t member, const ClassInfo& enumSchema) const {
    // The temporary scope takes a place on the path and marks the enum's object as visited until
    // and after the return respectively.
    Scope e(binder, Member(member, BinaryType::CLASS), enumSchema, this, member, -1);
    return e.Int32(0);
}

NrbfBinder::Scope NrbfBinder::Scope::Record(size_t member, const ClassInfo& schema) const {
    BinaryType kind =
        member < this->schema.members.size() ? this->schema.members[member].type.type : BinaryType::PRIMITIVE;
    if (kind != BinaryType::CLASS && kind != BinaryType::SYSTEM_CLASS) {
        Fail(Where(), "member " + std::to_string(member) + " read as a record");
    }
    return Scope(binder, object->members[member], schema, this, member, -1);
}

std::vector<int32_t> NrbfBinder::Scope::Int32List(size_t member, const ClassInfo& listSchema) const {
    Scope list = Record(member, listSchema);
    const Object& items = binder.Resolve(list.Member(0, BinaryType::PRIMITIVE_ARRAY), list, 0);
    if (items.kind != Object::Kind::PRIMITIVE_ARRAY || items.elementType.primitive != PrimitiveType::INT32) {
        Fail(list.Where(0), "not an array of int32");
    }
    // Declared after `list`, so the array leaves the path before the list does. A list thus uses
    // two levels of depth, one for itself and one for its array.
    PathGuard onPath(binder, items, list, 0);
    int32_t size = list.Int32(1);
    // Only the first `size` elements are read: with capacity 4 and size 3, 12 of the 16 bytes are
    // used and the rest ignored.
    if (size < 0 || size > items.length) {
        Fail(list.Where(1), std::to_string(size) + " outside the capacity " + std::to_string(items.length));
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
    const Object& items = binder.Resolve(Member(0, BinaryType::CLASS), *this, 0);
    if (items.kind != Object::Kind::OBJECT_ARRAY ||
        !(items.elementType == TypeInfo::Class(elementSchema.name, elementSchema.library))) {
        Fail(Where(0), "not an array of " + elementSchema.name);
    }
    int32_t size = Int32(1);
    if (size < 0 || size > items.length) {
        Fail(Where(1), std::to_string(size) + " outside the capacity " + std::to_string(items.length));
    }
    // The first _size places hold the elements and the unused capacity holds nulls.
    if (items.items.size() != static_cast<size_t>(size) ||
        (size > 0 && items.items.back().first != size - 1)) {
        // Indexes ascend without repeats, so `size` entries ending at size - 1 must be exactly 0
        // to size - 1. For size 3, the indexes 0, 1, 3 end up here.
        Fail(Where(0), "elements and nulls do not match the size " + std::to_string(size));
    }
    return items;
}

} // namespace sw::nrbf
