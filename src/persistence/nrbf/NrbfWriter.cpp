/*
 * Turns an object graph into one byte stream, driven by a queue of graph ids. Run seeds the queue
 * with the root, WriteObject picks a record layout for each object taken from it, and references
 * met in members and elements put further objects at the back. Graph ids do not reach the stream:
 * streamIds maps them to ids drawn from nextId, which libraries and inlined objects draw from too.
 * Library and class tables remember what is already written, so later records can point back to
 * it. A graph that fails a check ends in a PersistenceError, with no partial result returned.
 */
#include "persistence/nrbf/NrbfWriter.h"

#include "persistence/PersistenceError.h"
#include "persistence/nrbf/ByteWriter.h"
#include "persistence/nrbf/NrbfGraph.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace sw::nrbf {

namespace {

class GraphWriter {
public:
    // Keeps a reference, so the graph must outlive the writer.
    explicit GraphWriter(const NrbfGraph& graph) : graph(graph) { streamIds.reserve(graph.Objects().size()); }

    // Good for one call: the id counter and the tables are not reset, and the byte buffer is moved
    // out at the end.
    std::vector<uint8_t> Run() {
        const Object* root = graph.Find(graph.rootId);
        if (root == nullptr) {
            Fail("the root object is missing");
        }
        // Scheduled before anything else, so the root takes id 1. If its class needs one library
        // and has no inlined members, the library takes 2 and the first object referred to takes
        // 3.
        int32_t rootStreamId = Scheduled(graph.rootId);
        out.U8(static_cast<uint8_t>(RecordType::SERIALIZED_STREAM_HEADER));
        out.I32(rootStreamId);
        out.I32(-1); // header id, as the formatter writes it
        out.I32(1);  // major version
        out.I32(0);  // minor version
        while (!queue.empty()) {
            int32_t id = queue.front();
            queue.pop_front();
            const Object* o = graph.Find(id);
            if (o == nullptr) {
                Fail("object " + std::to_string(id) + " is referred to but missing");
            }
            // at() cannot miss, because Scheduled enters an id in streamIds and in the queue
            // together.
            WriteObject(*o, streamIds.at(id));
        }
        out.U8(static_cast<uint8_t>(RecordType::MESSAGE_END));
        return std::move(out.Bytes());
    }

private:
    [[noreturn]] static void Fail(const std::string& what) {
        throw PersistenceError("cannot write the save graph: " + what);
    }

    // The stream id of an object written by reference, queueing it the first time.
    int32_t Scheduled(int32_t graphId) {
        // This lookup is what ends cycles: an object that refers back to itself or to its parent
        // gets the number it already has and is not queued again.
        auto it = streamIds.find(graphId);
        if (it != streamIds.end()) {
            return it->second;
        }
        int32_t id = nextId++;
        streamIds.emplace(graphId, id);
        queue.push_back(graphId);
        return id;
    }

    // Fails instead of adding the library, because callers are by then in the middle of a record,
    // where a library record cannot go.
    int32_t LibraryId(const std::string& name) {
        auto it = libraryIds.find(name);
        if (it == libraryIds.end()) {
            Fail("library " + name + " used before its record");
        }
        return it->second;
    }

    // Writes at the current position, so it has to run before the first byte of the record that
    // uses the library. An empty name means a system class, which needs no library record.
    void EnsureLibrary(const std::string& name) {
        if (name.empty() || libraryIds.count(name) != 0) {
            return;
        }
        int32_t id = nextId++;
        libraryIds.emplace(name, id);
        out.U8(static_cast<uint8_t>(RecordType::BINARY_LIBRARY));
        out.I32(id);
        out.LengthPrefixedString(name);
    }

    // Only CLASS needs this: it is the one case in which WriteTypeInfo writes a library id.
    void EnsureLibraries(const TypeInfo& t) {
        if (t.type == BinaryType::CLASS) {
            EnsureLibrary(t.library);
        }
    }

    // Writes the extra data that belongs to a type byte; the caller writes the byte itself. Types
    // that reach the default branch have no extra data.
    void WriteTypeInfo(const TypeInfo& t) {
        switch (t.type) {
        case BinaryType::PRIMITIVE:
        case BinaryType::PRIMITIVE_ARRAY:
            out.U8(static_cast<uint8_t>(t.primitive));
            break;
        case BinaryType::SYSTEM_CLASS:
            out.LengthPrefixedString(t.className);
            break;
        case BinaryType::CLASS:
            out.LengthPrefixedString(t.className);
            out.I32(LibraryId(t.library));
            break;
        default:
            break;
        }
    }

    void WritePrimitive(PrimitiveType p, uint64_t bits) {
        size_t n = PrimitiveSize(p);
        if (n == 0) {
            Fail("primitive type " + std::to_string(static_cast<int>(p)) + " is not supported");
        }
        out.Bits(bits, n);
    }

    void WriteObject(const Object& o, int32_t sid) {
        switch (o.kind) {
        case Object::Kind::CLASS:
            WriteClass(o, sid);
            break;
        case Object::Kind::STRING:
            out.U8(static_cast<uint8_t>(RecordType::BINARY_OBJECT_STRING));
            out.I32(sid);
            out.LengthPrefixedString(o.text);
            break;
        case Object::Kind::PRIMITIVE_ARRAY: {
            size_t n = PrimitiveSize(o.elementType.primitive);
            // The sign is tested before the cast, which would turn -1 into a huge size. Three
            // 4-byte elements need exactly 12 raw bytes, since the record gives only the element
            // count and type.
            if (n == 0 || o.length < 0 || o.raw.size() != static_cast<size_t>(o.length) * n) {
                Fail("primitive array " + std::to_string(o.id) + " does not match its length");
            }
            out.U8(static_cast<uint8_t>(RecordType::ARRAY_SINGLE_PRIMITIVE));
            out.I32(sid);
            out.I32(o.length);
            out.U8(static_cast<uint8_t>(o.elementType.primitive));
            out.Raw(o.raw.data(), o.raw.size());
            break;
        }
        case Object::Kind::OBJECT_ARRAY:
            WriteObjectArray(o, sid);
            break;
        }
    }

    void WriteClass(const Object& o, int32_t sid) {
        const ClassInfo& c = graph.Class(o.classIndex);
        // Values are matched to members by position alone, and the last loop indexes both lists by
        // the member count, so a short value list would be read past its end.
        if (o.members.size() != c.members.size()) {
            Fail("object of " + c.name + " has " + std::to_string(o.members.size()) + " values for " +
                 std::to_string(c.members.size()) + " members");
        }
        auto known = metadataIds.find(o.classIndex);
        if (known != metadataIds.end()) {
            out.U8(static_cast<uint8_t>(RecordType::CLASS_WITH_ID));
            out.I32(sid);
            // The id of the first object of this class, whose record holds the names and types. It
            // is negative if that object was inlined.
            out.I32(known->second);
        } else {
            // Libraries go out before the record type byte: LibraryId further down only looks them
            // up, and a library record inside the class record would break its layout.
            EnsureLibrary(c.library);
            for (const auto& m : c.members) {
                EnsureLibraries(m.type);
            }
            // Entered before the member values are written, so an inlined member of the same class
            // already finds it and takes the short record.
            metadataIds.emplace(o.classIndex, sid);
            bool system = c.library.empty();
            out.U8(static_cast<uint8_t>(system ? RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES
                                               : RecordType::CLASS_WITH_MEMBERS_AND_TYPES));
            out.I32(sid);
            out.LengthPrefixedString(c.name);
            out.I32(static_cast<int32_t>(c.members.size()));
            // Three passes, because the format groups all names, then all type bytes, then all
            // extra type data.
            for (const auto& m : c.members) {
                out.LengthPrefixedString(m.name);
            }
            for (const auto& m : c.members) {
                out.U8(static_cast<uint8_t>(m.type.type));
            }
            for (const auto& m : c.members) {
                WriteTypeInfo(m.type);
            }
            if (!system) {
                out.I32(LibraryId(c.library));
            }
        }
        for (size_t i = 0; i < c.members.size(); ++i) {
            WriteMember(c.members[i], o.members[i]);
        }
    }

    // Names what is being written, for a message; built only when something is wrong.
    static std::string What(const MemberInfo* member) {
        return member != nullptr ? "member " + member->name : std::string("array element");
    }

    // A primitive member is bare bytes without a record type, since the class record already gave
    // its type. A value of another type could have another size and shift everything after it.
    void WriteMember(const MemberInfo& m, const Value& v) {
        if (m.type.type == BinaryType::PRIMITIVE) {
            if (v.kind != Value::Kind::PRIMITIVE || v.primitive != m.type.primitive) {
                Fail(What(&m) + " needs a primitive of its declared type");
            }
            WritePrimitive(v.primitive, v.bits);
            return;
        }
        WriteValueRecord(&m, m.type.type == BinaryType::OBJECT, v);
    }

    // A member or array element that is a record of its own: null, a typed primitive (only where the
    // declared type is object), an inlined object or a reference.
    void WriteValueRecord(const MemberInfo* member, bool primitiveAllowed, const Value& v) {
        switch (v.kind) {
        case Value::Kind::NONE:
            out.U8(static_cast<uint8_t>(RecordType::OBJECT_NULL));
            return;
        case Value::Kind::PRIMITIVE:
            if (!primitiveAllowed) {
                Fail(What(member) + " cannot hold a primitive");
            }
            out.U8(static_cast<uint8_t>(RecordType::MEMBER_PRIMITIVE_TYPED));
            out.U8(static_cast<uint8_t>(v.primitive));
            WritePrimitive(v.primitive, v.bits);
            return;
        case Value::Kind::OBJECT:
            break;
        }
        // Tested here as well as in Run, so that the message can name the member or element.
        const Object* target = graph.Find(v.objectId);
        if (target == nullptr) {
            Fail(What(member) + " refers to missing object " + std::to_string(v.objectId));
        }
        if (v.inlined) {
            // Inlining recurses through WriteObject, so an object that inlines itself would never
            // end. Sixteen levels pass and the 17th fails.
            if (++inlineDepth > kMaxInlineDepth) {
                Fail(What(member) + " nests inlined objects too deeply");
            }
            // This id is not entered in streamIds, so inlining the same object twice writes two
            // copies with different ids.
            int32_t id = nextId++;
            WriteObject(*target, target->kind == Object::Kind::CLASS ? -id : id);
            --inlineDepth;
            return;
        }
        out.U8(static_cast<uint8_t>(RecordType::MEMBER_REFERENCE));
        // Only the id goes out here; the object's own record follows when Run takes it from the
        // queue.
        out.I32(Scheduled(v.objectId));
    }

    // Zero writes nothing, so callers can pass an empty gap. A run of 255 still fits the one-byte
    // count, while 256 takes the four-byte form.
    void WriteNulls(int32_t n) {
        if (n == 1) {
            out.U8(static_cast<uint8_t>(RecordType::OBJECT_NULL));
        } else if (n > 1 && n < 256) {
            out.U8(static_cast<uint8_t>(RecordType::OBJECT_NULL_MULTIPLE_256));
            out.U8(static_cast<uint8_t>(n));
        } else if (n >= 256) {
            out.U8(static_cast<uint8_t>(RecordType::OBJECT_NULL_MULTIPLE));
            out.I32(n);
        }
    }

    void WriteObjectArray(const Object& o, int32_t sid) {
        const TypeInfo& e = o.elementType;
        if (e.type == BinaryType::PRIMITIVE) {
            Fail("object array " + std::to_string(o.id) + " of primitives; use a primitive array");
        }
        // Object and string arrays have short records of their own; other element types need the
        // general array record, which spells out rank and element type.
        if (e.type == BinaryType::OBJECT || e.type == BinaryType::STRING) {
            out.U8(static_cast<uint8_t>(e.type == BinaryType::OBJECT ? RecordType::ARRAY_SINGLE_OBJECT
                                                                     : RecordType::ARRAY_SINGLE_STRING));
            out.I32(sid);
            out.I32(o.length);
        } else {
            EnsureLibraries(e);
            out.U8(static_cast<uint8_t>(RecordType::BINARY_ARRAY));
            out.I32(sid);
            out.U8(static_cast<uint8_t>(BinaryArrayType::SINGLE));
            out.I32(1); // rank
            out.I32(o.length);
            out.U8(static_cast<uint8_t>(e.type));
            WriteTypeInfo(e);
        }
        int32_t next = 0;
        // Items hold only the non-null elements, in rising index order, and gaps stand for nulls.
        // With length 5 and items at 1 and 2, this writes one null and both values, then two nulls
        // after the loop. An index below next is a duplicate or out of order.
        for (const auto& [index, value] : o.items) {
            if (index < next || index >= o.length || value.kind == Value::Kind::NONE) {
                Fail("object array " + std::to_string(o.id) + " has a bad element list");
            }
            WriteNulls(index - next);
            WriteValueRecord(nullptr, e.type == BinaryType::OBJECT, value);
            next = index + 1;
        }
        WriteNulls(o.length - next);
    }

    static constexpr int kMaxInlineDepth = 16;

    const NrbfGraph& graph;
    ByteWriter out;
    // One counter for objects, libraries and inlined objects, so no two share a number.
    int32_t nextId = 1;
    int inlineDepth = 0;
    std::unordered_map<int32_t, int32_t> streamIds;
    std::unordered_map<std::string, int32_t> libraryIds;
    // From class index to the stream id of the first object written with that class.
    std::unordered_map<size_t, int32_t> metadataIds;
    // Holds graph ids, not stream ids; Scheduled lets each one in once.
    std::deque<int32_t> queue;
};

} // namespace

std::vector<uint8_t> NrbfWriter::Write(const NrbfGraph& graph) {
    return GraphWriter(graph).Run();
}

} // namespace sw::nrbf
