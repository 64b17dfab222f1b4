#pragma once

#include <cstddef>
#include <cstdint>

namespace sw::nrbf {

// Record kinds of the binary object-graph format; the numbers are the wire bytes.
enum class RecordType : uint8_t {
    SERIALIZED_STREAM_HEADER = 0,
    CLASS_WITH_ID = 1,
    SYSTEM_CLASS_WITH_MEMBERS = 2,
    CLASS_WITH_MEMBERS = 3,
    SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4,
    CLASS_WITH_MEMBERS_AND_TYPES = 5,
    BINARY_OBJECT_STRING = 6,
    BINARY_ARRAY = 7,
    MEMBER_PRIMITIVE_TYPED = 8,
    MEMBER_REFERENCE = 9,
    OBJECT_NULL = 10,
    MESSAGE_END = 11,
    BINARY_LIBRARY = 12,
    OBJECT_NULL_MULTIPLE_256 = 13,
    OBJECT_NULL_MULTIPLE = 14,
    ARRAY_SINGLE_PRIMITIVE = 15,
    ARRAY_SINGLE_OBJECT = 16,
    ARRAY_SINGLE_STRING = 17,
    METHOD_CALL = 21,
    METHOD_RETURN = 22,
};

// How a member's type is described in a class record.
enum class BinaryType : uint8_t {
    PRIMITIVE = 0,
    STRING = 1,
    OBJECT = 2,
    SYSTEM_CLASS = 3,
    CLASS = 4,
    OBJECT_ARRAY = 5,
    STRING_ARRAY = 6,
    PRIMITIVE_ARRAY = 7,
};

enum class PrimitiveType : uint8_t {
    BOOLEAN = 1,
    BYTE = 2,
    CHAR = 3,
    DECIMAL = 5,
    DOUBLE = 6,
    INT16 = 7,
    INT32 = 8,
    INT64 = 9,
    SBYTE = 10,
    SINGLE = 11,
    TIMESPAN = 12,
    DATETIME = 13,
    UINT16 = 14,
    UINT32 = 15,
    UINT64 = 16,
    NULL_VALUE = 17,
    STRING = 18,
};

// Only the array layout that a single-dimension, zero-based array uses.
enum class BinaryArrayType : uint8_t {
    SINGLE = 0,
};

// Bytes of one value of a fixed-size primitive; 0 for the primitives this reader does not take
// (char, decimal, null, string), which never appear in our records.
constexpr size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::BOOLEAN:
    case PrimitiveType::BYTE:
    case PrimitiveType::SBYTE:
        return 1;
    case PrimitiveType::INT16:
    case PrimitiveType::UINT16:
        return 2;
    case PrimitiveType::INT32:
    case PrimitiveType::UINT32:
    case PrimitiveType::SINGLE:
        return 4;
    case PrimitiveType::DOUBLE:
    case PrimitiveType::INT64:
    case PrimitiveType::UINT64:
    case PrimitiveType::TIMESPAN:
    case PrimitiveType::DATETIME:
        return 8;
    default:
        return 0;
    }
}

} // namespace sw::nrbf
