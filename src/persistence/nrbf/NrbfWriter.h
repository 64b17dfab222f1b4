#pragma once

#include <cstdint>
#include <vector>

namespace sw::nrbf {

class NrbfGraph;

// Writes a graph as the .NET binary formatter would: the stream header, a library record before the
// first class that needs it, the full class record for the first object of each class and a
// class-with-id record for the next ones, objects reached by reference queued and written after the
// object that refers to them (breadth first), inlined objects in place, runs of nulls in arrays
// folded, and the end record. Object ids are numbered in the order they are met, from 1 for the root;
// inlined class objects (value types) get negative ids.
class NrbfWriter {
public:
    static std::vector<uint8_t> Write(const NrbfGraph& graph);
};

} // namespace sw::nrbf
