#pragma once

#include "SimOptions.h"

#include <string>
#include <vector>

namespace sw {

// Plays the same command line once per seed of a range, each in a child run of this program
// (the engine is one per process), several at once. Prints a line per seed, in seed order, and a
// total; with --json one JSON object instead. The lines hold nothing that varies between two runs
// of the same seeds.
class SimSeeds {
public:
    // `args` as given, with --seeds; returns the exit status of the whole run.
    static int Run(const std::vector<std::string>& args, const SimOptions& options);
    // The arguments of the child run of `seed`.
    static std::vector<std::string> ChildArgs(const std::vector<std::string>& args, unsigned long long seed);
};

} // namespace sw
