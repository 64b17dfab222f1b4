#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
    bool help = false;
};

struct SimParseResult {
    SimOptions options;
    std::string error; // one line naming the bad option or value; empty when fine
};

SimParseResult ParseSimOptions(const std::vector<std::string>& args);
std::string SimUsage();

} // namespace sw
