#pragma once

#include "persistence/nrbf/NrbfGraph.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace sw::nrbf {

// Walks a decoded graph from its root, holding each object to the class our record expects: the class
// name, library, member names and member types must match exactly. A member that should hold a record
// must hold one of the right class; an object reached twice (other than a string) is refused, a cycle
// and a chain deeper than kMaxDepth too. Any mismatch is a PersistenceError that names the place, as
// in "List<Sagewood.TileData>[12].type".
class NrbfBinder {
public:
    static constexpr int kMaxDepth = 8;

    explicit NrbfBinder(const NrbfGraph& graph) : graph(graph), verified(graph.ClassCount(), nullptr) {}

    // One class object under decoding. While it lives, its object is on the path from the root.
    class Scope {
    public:
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        int32_t Int32(size_t member) const;
        float Single(size_t member) const;
        bool Boolean(size_t member) const;
        std::string String(size_t member) const;
        // The `value__` of an enum member written as its own little class.
        int32_t Enum(size_t member, const ClassInfo& enumSchema) const;
        // A nested record. The returned scope must end before this one.
        Scope Record(size_t member, const ClassInfo& schema) const;
        // A List<int>: its `_items` as a primitive array, `_size` and `_version`.
        std::vector<int32_t> Int32List(size_t member, const ClassInfo& listSchema) const;
        // A List<T> of records: `_items` an array of the element class with nulls past `_size`.
        // decode(const Scope&) is called for each element in order.
        template <typename Decode>
        void RecordList(size_t member, const ClassInfo& listSchema, const ClassInfo& elementSchema,
                        Decode&& decode) const {
            Scope list = Record(member, listSchema);
            list.Elements(elementSchema, decode);
        }
        // On a scope that is itself a List<T> of records: decode(const Scope&) for each element in order.
        template <typename Decode>
        void Elements(const ClassInfo& elementSchema, Decode&& decode) const {
            const Object& items = ListItems(elementSchema);
            PathGuard onPath(binder, items, *this, 0);
            for (const auto& entry : items.items) {
                Scope element(binder, entry.second, elementSchema, this, SIZE_MAX, entry.first);
                decode(static_cast<const Scope&>(element));
            }
        }

        // Where this object is, from the root: "LevelData.enemyMarkerData[1]".
        std::string Where() const;
        std::string Where(size_t member) const;

    private:
        friend class NrbfBinder;
        Scope(NrbfBinder& binder, const Value& value, const ClassInfo& schema, const Scope* parent,
              size_t member, int32_t index);

        const Value& Member(size_t member, BinaryType expected) const;
        const Value& Primitive(size_t member, PrimitiveType p) const;
        // The checked `_items` array of a list of records (called on the list's own scope).
        const Object& ListItems(const ClassInfo& elementSchema) const;

        NrbfBinder& binder;
        const ClassInfo& schema;
        const Scope* parent;
        size_t memberInParent; // SIZE_MAX for a list element
        int32_t indexInParent;
        const Object* object = nullptr;
    };

    // The root object, which must be of the given class.
    Scope Root(const ClassInfo& schema);

    [[noreturn]] static void Fail(const std::string& where, const std::string& what);

private:
    // Keeps an object that is not a class record (an array) on the path while its elements decode.
    class PathGuard {
    public:
        PathGuard(NrbfBinder& binder, const Object& object, const Scope& owner, size_t member)
            : binder(binder) {
            binder.CheckEnter(object, owner, member);
            binder.Enter(object);
        }
        ~PathGuard() { binder.Leave(); }
        PathGuard(const PathGuard&) = delete;
        PathGuard& operator=(const PathGuard&) = delete;

    private:
        NrbfBinder& binder;
    };

    // The object a value leads to, or nullptr with the reason.
    const Object* Lookup(const Value& value, const char*& why) const;
    // The object a member of `owner` leads to (member SIZE_MAX: the object of `owner` itself).
    const Object& Resolve(const Value& value, const Scope& owner, size_t member) const;
    void CheckClass(const Object& object, const ClassInfo& schema, const Scope& at);
    void CheckEnter(const Object& object, const Scope& at, size_t member) const;
    void Enter(const Object& object);
    void Leave();
    static std::string Where(const Scope& at, size_t member);

    const NrbfGraph& graph;
    std::string rootName;
    std::vector<int32_t> path;
    std::unordered_set<int32_t> visited;
    // The schema each class of the file has been found to match, so it is compared only once.
    std::vector<const ClassInfo*> verified;
};

} // namespace sw::nrbf
