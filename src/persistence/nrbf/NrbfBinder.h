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
// and a chain deeper than kMaxDepth too. Any mismatch is a PersistenceError.
class NrbfBinder {
public:
    static constexpr int kMaxDepth = 8;

    explicit NrbfBinder(const NrbfGraph& graph) : graph(graph) {}

    // One class object under decoding. While it lives, its object is on the path from the root.
    class Scope {
    public:
        Scope(NrbfBinder& binder, const Value& value, const ClassInfo& schema, const std::string& where);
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
        // decode(Scope&) is called for each element in order.
        template <typename Decode>
        void RecordList(size_t member, const ClassInfo& listSchema, const ClassInfo& elementSchema,
                        Decode&& decode) const {
            Scope list = Record(member, listSchema);
            list.Elements(elementSchema, decode);
        }
        // On a scope that is itself a List<T> of records: decode(Scope&) for each element in order.
        template <typename Decode>
        void Elements(const ClassInfo& elementSchema, Decode&& decode) const {
            const Object& items = ListItems(elementSchema);
            PathGuard onPath(binder, items, where + "._items");
            for (const auto& entry : items.items) {
                Scope element(binder, entry.second, elementSchema,
                              where + "[" + std::to_string(entry.first) + "]");
                decode(element);
            }
        }

    private:
        const Value& Member(size_t member, BinaryType expected) const;
        const Value& Primitive(size_t member, PrimitiveType p) const;
        // The checked `_items` array of a list of records (called on the list's own scope).
        const Object& ListItems(const ClassInfo& elementSchema) const;
        std::string Where(size_t member) const;

        NrbfBinder& binder;
        const Object* object;
        const ClassInfo& schema;
        std::string where;
    };

    // The root object, which must be of the given class.
    Scope Root(const ClassInfo& schema);

    [[noreturn]] static void Fail(const std::string& where, const std::string& what);

private:
    // Keeps an object that is not a class record (an array) on the path while its elements decode.
    class PathGuard {
    public:
        PathGuard(NrbfBinder& binder, const Object& object, const std::string& where) : binder(binder) {
            binder.Enter(object, where);
        }
        ~PathGuard() { binder.Leave(); }
        PathGuard(const PathGuard&) = delete;
        PathGuard& operator=(const PathGuard&) = delete;

    private:
        NrbfBinder& binder;
    };

    const Object& Resolve(const Value& value, const std::string& where) const;
    void Enter(const Object& object, const std::string& where);
    void Leave();

    const NrbfGraph& graph;
    std::vector<int32_t> path;
    std::unordered_set<int32_t> visited;
};

} // namespace sw::nrbf
