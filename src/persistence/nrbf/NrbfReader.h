#pragma once

#include "persistence/nrbf/NrbfGraph.h"

#include <cstddef>
#include <cstdint>

namespace sw::nrbf {

// Reads one object graph from untrusted bytes. It takes what the .NET binary formatter writes with
// member types (class records with types, class-with-id, strings, single-dimension arrays, member
// references, nulls, libraries) and refuses the rest. Every length, count and id is checked against
// the bytes that remain before anything is allocated; duplicate ids, references to objects that never
// come, inlined records nested deeper than kMaxNesting, unknown record types, trailing bytes and a
// missing end record are errors. Any failure is a PersistenceError.
class NrbfReader {
public:
    static constexpr int kMaxNesting = 8;

    static NrbfGraph Read(const uint8_t* data, size_t size);
};

} // namespace sw::nrbf
