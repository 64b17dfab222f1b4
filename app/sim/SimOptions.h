#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sw {

// Command line of the headless runner.
struct SimOptions {
    std::optional<uint64_t> seed;
    std::optional<int> frames;
    std::optional<float> seconds;
    float fps = 30;
    bool json = false;
    std::optional<std::string> mode;
    bool play = false;
    bool generateOnly = false;
    std::optional<std::string> mapPng;
    std::optional<std::string> saveDir;
    bool resume = false;
    std::optional<std::string> script;
    // The automatic player plays the friendly side; `aiAnyMode` lets it play outside the classic
    // normal mode, for measuring.
    bool ai = false;
    bool aiAnyMode = false;
    // For measuring the first level before its lesson plays in the runner: the structures the
    // lesson opens one by one are open from the start.
    bool unlocked = false;
    // Play the same arguments once for every seed of this range (inclusive), in child runs.
    std::optional<std::pair<uint64_t, uint64_t>> seeds;
    // Child runs at once for --seeds (default: the machine's cores).
    std::optional<int> jobs;
    bool help = false;
};

struct SimParseResult {
    SimOptions options;
    std::string error; // one line naming the bad option or value; empty when fine
};

SimParseResult ParseSimOptions(const std::vector<std::string>& args);
std::string SimUsage();

} // namespace sw
