#pragma once

#include "map/TileType.h"

#include <functional>
#include <istream>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sw {

class Tile;

// Timed player actions for the headless runner, one a line:
//     at SECONDS build TILETYPE X Y
// SECONDS count the level's game clock; `#` starts a comment. A build goes the build menu's way:
// the tile must be shown and selectable, an unconnected tile gets the roots path to the network,
// the structure must be unlocked and allowed there, and the whole price is paid at once.
class SimScript {
public:
    struct Action {
        int line = 0;
        float at = 0;
        std::string text; // the action as written, without the time
        TileType type = TileType::EMPTY;
        int x = 0;
        int y = 0;
    };

    // False with Error() = "FILE: line N: reason", or a line on an unreadable file.
    bool Load(const std::string& path);
    bool Parse(std::istream& in, const std::string& name);
    // Every tile must lie on the map of the level; false with Error() naming the line.
    bool CheckMap(int sizeX, int sizeY);
    // Runs, in file order, every action that is due at this game time and has not run.
    void RunDue(float gameTime);
    // For a player that takes the actions itself: the first due action not taken yet (now taken),
    // or -1; then what came of it (an empty reason: done).
    int TakeDue(float gameTime);
    void Report(size_t action, float gameTime, const std::string& reason);
    // Why the rules would refuse the action now, or empty when they would take it.
    static std::string WhyNot(const Action& a);
    // How the actions were played, for the summary (empty: by the rules directly).
    std::string via;
    nlohmann::ordered_json Summary() const;

    bool Empty() const { return actions.empty(); }
    // Every action has been played and its outcome reported.
    bool Finished() const { return static_cast<size_t>(done) + refused.size() == actions.size(); }
    const std::string& Error() const { return error; }
    const std::vector<Action>& Actions() const { return actions; }

private:
    struct Refusal {
        const Action* action;
        float gameTime;
        std::string reason;
    };
    // Empty when the rules took the action, else why they refused it.
    static std::string Build(const Action& a);
    // The rules' checks of Build; `allowed` hears the roots path of an action they would take.
    static std::string Check(const Action& a, const std::function<void(const std::vector<Tile*>*)>& allowed);
    bool Fail(int line, const std::string& reason);

    std::string name;
    std::vector<Action> actions;
    std::vector<bool> ran;
    std::vector<Refusal> refused;
    int done = 0;
    std::string error;
};

} // namespace sw
