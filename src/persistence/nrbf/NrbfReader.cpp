/*
 * Decodes a byte stream into an NrbfGraph in one forward pass. Run reads the header, then
 * top-level records until the end record, and last checks that the references and the root lead to
 * objects. Object records recurse through ReadMembers or ReadObjectArray into ReadValue and back
 * for inlined objects, with a depth limit. Libraries and class descriptions must come before their
 * use, while an object may be referred to before it appears. Whether the classes are the expected
 * ones is left to NrbfBinder.
 */
#include "persistence/nrbf/NrbfReader.h"

#include "persistence/nrbf/ByteReader.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace sw::nrbf {

namespace {

// Tested on the raw byte before it becomes a RecordType; 18 to 20 have no enumerator and are
// refused.
bool IsKnownRecordType(uint8_t t) {
    return t <= 17 || t == 21 || t == 22;
}

// Good for one stream: Run moves the graph out, and the tables belong to that stream's ids.
class GraphReader {
public:
    GraphReader(const uint8_t* data, size_t size) : r(data, size) {
        // Our records average over 20 bytes an object; a bad guess costs only a rehash or some slack.
        g.Reserve(size / 20);
    }

    NrbfGraph Run() {
        if (r.U8() != static_cast<uint8_t>(RecordType::SERIALIZED_STREAM_HEADER)) {
            r.Fail("missing stream header");
        }
        g.rootId = r.I32();
        r.I32(); // header id: the formatter writes -1 and nobody reads it
        int32_t major = r.I32();
        int32_t minor = r.I32();
        if (major != 1 || minor != 0) {
            r.Fail("format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        if (g.rootId == 0) {
            r.Fail("root id 0");
        }
        for (;;) {
            RecordType t = ReadRecordType();
            if (t == RecordType::MESSAGE_END) {
                break;
            }
            // The returned id is dropped because the object is already in the graph, where
            // references find it by id.
            ReadObjectRecord(t, 0);
        }
        if (!r.AtEnd()) {
            r.Fail(std::to_string(r.Remaining()) + " bytes after the end record");
        }
        // Can only be checked now, since a reference may stand before the object it names.
        for (int32_t id : references) {
            if (g.Find(id) == nullptr) {
                r.Fail("reference to object " + std::to_string(id) + ", which the file does not hold");
            }
        }
        if (g.Find(g.rootId) == nullptr) {
            r.Fail("the root object " + std::to_string(g.rootId) + " is missing");
        }
        // `g` is a member, so without std::move the whole graph would be copied.
        return std::move(g);
    }

private:
    // The next record type, reading past any library records in front of it.
    RecordType ReadRecordType() {
        // This is called for each record, nested ones included, so a library may be declared
        // between two member values as well as at the top level.
        for (;;) {
            uint8_t b = r.U8();
            if (!IsKnownRecordType(b)) {
                r.Fail("unknown record type " + std::to_string(b));
            }
            auto t = static_cast<RecordType>(b);
            if (t != RecordType::BINARY_LIBRARY) {
                return t;
            }
            int32_t id = r.I32();
            std::string name = r.LengthPrefixedString();
            // emplace reports false for a known id, so a repeated declaration fails even if the
            // name is the same.
            if (id == 0 || !libraries.emplace(id, std::move(name)).second) {
                r.Fail("library id " + std::to_string(id) + " used twice or zero");
            }
        }
    }

    int32_t ReadNewObjectId() {
        int32_t id = r.I32();
        if (id == 0) {
            r.Fail("object id 0");
        }
        // An enclosing object still being read is not in the graph yet. If a nested object takes
        // the same id, it passes here, and the enclosing object's own Add then fails.
        if (g.Find(id) != nullptr) {
            r.Fail("object id " + std::to_string(id) + " used twice");
        }
        return id;
    }

    const std::string& Library(int32_t id) {
        auto it = libraries.find(id);
        if (it == libraries.end()) {
            r.Fail("library " + std::to_string(id) + " is not declared before its use");
        }
        return it->second;
    }

    PrimitiveType ReadPrimitiveType() {
        uint8_t b = r.U8();
        auto p = static_cast<PrimitiveType>(b);
        // One test covers two cases, because PrimitiveSize gives 0 both for bytes without an
        // enumerator, such as 4, and for known types that are not taken, such as CHAR.
        if (PrimitiveSize(p) == 0) {
            r.Fail("primitive type " + std::to_string(b) + " is not supported");
        }
        return p;
    }

    Value ReadPrimitive(PrimitiveType p) {
        Value v;
        v.kind = Value::Kind::PRIMITIVE;
        v.primitive = p;
        v.bits = r.Bits(PrimitiveSize(p));
        // AsBoolean would turn any nonzero value into true, so a byte other than 0 or 1 is refused
        // here.
        if (p == PrimitiveType::BOOLEAN && v.bits > 1) {
            r.Fail("boolean byte " + std::to_string(v.bits));
        }
        return v;
    }

    // The caller has already read the type byte; this reads the extra data that follows for some
    // kinds. It must therefore be called in stream order.
    TypeInfo ReadTypeInfo(uint8_t binaryType) {
        if (binaryType > static_cast<uint8_t>(BinaryType::PRIMITIVE_ARRAY)) {
            r.Fail("unknown member type " + std::to_string(binaryType));
        }
        TypeInfo t;
        t.type = static_cast<BinaryType>(binaryType);
        switch (t.type) {
        case BinaryType::PRIMITIVE:
        case BinaryType::PRIMITIVE_ARRAY:
            t.primitive = ReadPrimitiveType();
            break;
        case BinaryType::SYSTEM_CLASS:
            t.className = r.LengthPrefixedString();
            break;
        case BinaryType::CLASS:
            t.className = r.LengthPrefixedString();
            t.library = Library(r.I32());
            break;
        default:
            break;
        }
        return t;
    }

    int32_t ReadLength() {
        int32_t n = r.I32();
        // A negative length would become a huge count once cast to size_t. The upper limit is left
        // to the callers, as it depends on what an element costs in bytes.
        if (n < 0) {
            r.Fail("negative length " + std::to_string(n));
        }
        return n;
    }

    // An object record (class, string or array) at the top level or inlined at a given depth.
    int32_t ReadObjectRecord(RecordType t, int depth) {
        // Top-level records start at 0 and each inlined object adds 1, which bounds the recursion.
        // References do not count, as they are not followed while reading.
        if (depth > NrbfReader::kMaxNesting) {
            r.Fail("records nested deeper than " + std::to_string(NrbfReader::kMaxNesting));
        }
        switch (t) {
        case RecordType::CLASS_WITH_MEMBERS_AND_TYPES:
        case RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
            return ReadClassWithTypes(t == RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, depth);
        case RecordType::CLASS_WITH_ID: {
            int32_t id = ReadNewObjectId();
            // The id of an earlier object whose record carried the full class description; this
            // record holds only its own id and the values.
            int32_t metadataId = r.I32();
            auto it = metadata.find(metadataId);
            if (it == metadata.end()) {
                r.Fail("class metadata " + std::to_string(metadataId) + " is not declared before its use");
            }
            return ReadMembers(id, it->second, depth);
        }
        case RecordType::BINARY_OBJECT_STRING: {
            Object o;
            o.kind = Object::Kind::STRING;
            o.id = ReadNewObjectId();
            o.text = r.LengthPrefixedString();
            return g.Add(std::move(o));
        }
        case RecordType::ARRAY_SINGLE_PRIMITIVE: {
            int32_t id = ReadNewObjectId();
            // Read in statements of their own, not as call arguments, whose order of evaluation
            // the language leaves open.
            int32_t length = ReadLength();
            return ReadPrimitiveArray(id, length, ReadPrimitiveType());
        }
        case RecordType::ARRAY_SINGLE_OBJECT:
        case RecordType::ARRAY_SINGLE_STRING: {
            int32_t id = ReadNewObjectId();
            int32_t length = ReadLength();
            TypeInfo e = t == RecordType::ARRAY_SINGLE_OBJECT ? TypeInfo::Object() : TypeInfo::String();
            return ReadObjectArray(id, length, e, depth);
        }
        case RecordType::BINARY_ARRAY: {
            int32_t id = ReadNewObjectId();
            uint8_t layout = r.U8();
            if (layout != static_cast<uint8_t>(BinaryArrayType::SINGLE)) {
                r.Fail("array layout " + std::to_string(layout) + " is not supported");
            }
            int32_t rank = r.I32();
            if (rank != 1) {
                r.Fail("array rank " + std::to_string(rank));
            }
            int32_t length = ReadLength();
            TypeInfo e = ReadTypeInfo(r.U8());
            // Primitive elements are packed bytes without record types; elements of other types
            // are each a record or part of a run of nulls.
            if (e.type == BinaryType::PRIMITIVE) {
                return ReadPrimitiveArray(id, length, e.primitive);
            }
            return ReadObjectArray(id, length, e, depth);
        }
        case RecordType::SYSTEM_CLASS_WITH_MEMBERS:
        case RecordType::CLASS_WITH_MEMBERS:
        case RecordType::METHOD_CALL:
        case RecordType::METHOD_RETURN:
        case RecordType::SERIALIZED_STREAM_HEADER:
            r.Fail("record type " + std::to_string(static_cast<int>(t)) + " is not supported");
        // A null or a reference at the top level ends here: ReadValue takes those only as a member
        // or an element.
        default:
            r.Fail("record type " + std::to_string(static_cast<int>(t)) + " where an object is expected");
        }
    }

    int32_t ReadClassWithTypes(bool system, int depth) {
        int32_t id = ReadNewObjectId();
        ClassInfo c;
        c.name = r.LengthPrefixedString();
        int32_t count = ReadLength();
        // Every member takes at least a byte for its name's length and one for its type.
        if (static_cast<size_t>(count) > r.Remaining() / 2) {
            // Stops the resize below from allocating on the word of the file: with 100 bytes left,
            // at most 50 members are accepted.
            r.Fail("class " + c.name + " declares " + std::to_string(count) + " members");
        }
        c.members.resize(static_cast<size_t>(count));
        for (auto& m : c.members) {
            m.name = r.LengthPrefixedString();
        }
        // The type bytes of all members stand together, followed by the extra data of those that
        // have some, hence two passes.
        std::vector<uint8_t> types(static_cast<size_t>(count));
        for (auto& b : types) {
            b = r.U8();
        }
        for (size_t i = 0; i < c.members.size(); ++i) {
            c.members[i].type = ReadTypeInfo(types[i]);
        }
        // A system class has no library id in the stream; its library stays empty, as ClassInfo
        // expects.
        if (!system) {
            c.library = Library(r.I32());
        }
        size_t index = g.AddClass(std::move(c));
        // Registered under this object's id before its values are read, so that an object nested
        // in them can already reuse the class.
        metadata.emplace(id, index);
        return ReadMembers(id, index, depth);
    }

    int32_t ReadMembers(int32_t id, size_t classIndex, int depth) {
        size_t count = g.Class(classIndex).members.size();
        // Each value takes at least one byte, so a reused class cannot ask for more than the file holds.
        if (count > r.Remaining()) {
            r.Fail("object " + std::to_string(id) + " needs more member values than bytes remain");
        }
        Object o;
        o.kind = Object::Kind::CLASS;
        o.id = id;
        o.classIndex = classIndex;
        o.members.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // The reference outlives the nested reads below, which may add classes, because the
            // graph keeps its classes in a deque.
            const TypeInfo& t = g.Class(classIndex).members[i].type;
            // A primitive member is bare bytes with no record type in front, so reading a record
            // type here would consume part of the value.
            if (t.type == BinaryType::PRIMITIVE) {
                o.members.push_back(ReadPrimitive(t.primitive));
            } else {
                o.members.push_back(ReadValue(ReadRecordType(), t, depth));
            }
        }
        // Added after its members, so inlined objects come before their container in the graph.
        return g.Add(std::move(o));
    }

    // A member or array element written as a record, for a declared type other than primitive.
    Value ReadValue(RecordType rt, const TypeInfo& t, int depth) {
        switch (rt) {
        case RecordType::OBJECT_NULL:
            return Value::Null();
        case RecordType::MEMBER_REFERENCE: {
            int32_t id = r.I32();
            if (id == 0) {
                r.Fail("reference to object 0");
            }
            // Kept for the check at the end of Run, as the object may follow later.
            references.push_back(id);
            return Value::Ref(id);
        }
        case RecordType::MEMBER_PRIMITIVE_TYPED:
            // The record names its own primitive type, which makes sense only where the declared
            // type leaves it open.
            if (t.type != BinaryType::OBJECT) {
                break;
            }
            return ReadPrimitive(ReadPrimitiveType());
        case RecordType::BINARY_OBJECT_STRING:
            if (t.type != BinaryType::STRING && t.type != BinaryType::OBJECT) {
                break;
            }
            return Value::Inline(ReadObjectRecord(rt, depth + 1));
        case RecordType::CLASS_WITH_ID:
        case RecordType::CLASS_WITH_MEMBERS_AND_TYPES:
        case RecordType::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES:
            // Only the kind of the declared type is compared, not the class name;
            // NrbfBinder::CheckClass does that.
            if (t.type != BinaryType::CLASS && t.type != BinaryType::SYSTEM_CLASS &&
                t.type != BinaryType::OBJECT) {
                break;
            }
            return Value::Inline(ReadObjectRecord(rt, depth + 1));
        case RecordType::BINARY_ARRAY:
        case RecordType::ARRAY_SINGLE_PRIMITIVE:
        case RecordType::ARRAY_SINGLE_OBJECT:
        case RecordType::ARRAY_SINGLE_STRING:
            // CLASS passes because an array of a class is itself declared as CLASS: NrbfBinder's
            // ListItems expects `_items` of a record list in that form.
            if (t.type == BinaryType::STRING || t.type == BinaryType::SYSTEM_CLASS) {
                break;
            }
            return Value::Inline(ReadObjectRecord(rt, depth + 1));
        default:
            break;
        }
        r.Fail("record type " + std::to_string(static_cast<int>(rt)) + " where a value of " + t.Describe() +
               " is expected");
    }

    int32_t ReadPrimitiveArray(int32_t id, int32_t length, PrimitiveType p) {
        size_t n = PrimitiveSize(p);
        // Multiplied in 64 bits, as the largest length times 8 does not fit in 32. The check
        // precedes Take and the copy: 1000 int32 elements need 4000 remaining bytes.
        if (static_cast<uint64_t>(length) * n > r.Remaining()) {
            r.Fail("array of " + std::to_string(length) + " elements, " + std::to_string(r.Remaining()) +
                   " bytes remain");
        }
        Object o;
        o.kind = Object::Kind::PRIMITIVE_ARRAY;
        o.id = id;
        o.elementType = TypeInfo::Primitive(p);
        o.length = length;
        const uint8_t* bytes = r.Take(static_cast<size_t>(length) * n);
        // The same rule as in ReadPrimitive, applied here because array elements do not pass
        // through it.
        if (p == PrimitiveType::BOOLEAN) {
            for (int32_t i = 0; i < length; ++i) {
                if (bytes[i] > 1) {
                    r.Fail("boolean byte " + std::to_string(bytes[i]) + " in array " + std::to_string(id));
                }
            }
        }
        o.raw.assign(bytes, bytes + static_cast<size_t>(length) * n);
        return g.Add(std::move(o));
    }

    int32_t ReadObjectArray(int32_t id, int32_t length, const TypeInfo& elementType, int depth) {
        Object o;
        o.kind = Object::Kind::OBJECT_ARRAY;
        o.id = id;
        o.elementType = elementType;
        o.length = length;
        int32_t filled = 0;
        // The length is not held against the remaining bytes, since a short run record can stand
        // for many nulls. Nothing is allocated by length either: `items` grows only with elements
        // actually read.
        while (filled < length) {
            RecordType rt = ReadRecordType();
            int32_t nulls = 0;
            if (rt == RecordType::OBJECT_NULL) {
                nulls = 1;
            } else if (rt == RecordType::OBJECT_NULL_MULTIPLE_256) {
                nulls = r.U8();
            } else if (rt == RecordType::OBJECT_NULL_MULTIPLE) {
                nulls = r.I32();
            } else {
                // `filled` is the element's index, so `items` comes out in ascending order, which
                // ListItems relies on.
                o.items.emplace_back(filled, ReadValue(rt, elementType, depth));
                ++filled;
                continue;
            }
            // A run below 1 would stall the loop or move it back, and one that is too long would
            // pass the end. With length 8 and 3 places filled, a run of 5 fits and 6 fails.
            if (nulls < 1 || nulls > length - filled) {
                r.Fail("run of " + std::to_string(nulls) + " nulls in array " + std::to_string(id) +
                       " with " + std::to_string(length - filled) + " places left");
            }
            filled += nulls;
        }
        return g.Add(std::move(o));
    }

    ByteReader r;
    NrbfGraph g;
    // Library id to name; classes in the graph store the name, as the ids mean nothing outside
    // this stream.
    std::unordered_map<int32_t, std::string> libraries;
    // From the id of an object that brought a class description to that class's index in the
    // graph.
    std::unordered_map<int32_t, size_t> metadata;
    std::vector<int32_t> references;
};

} // namespace

// The graph owns copies of its strings and array bytes, so `data` is needed only during the call.
NrbfGraph NrbfReader::Read(const uint8_t* data, size_t size) {
    return GraphReader(data, size).Run();
}

} // namespace sw::nrbf
