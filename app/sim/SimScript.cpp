/*
 * Reads a text script of timed builds and plays it against the level's rules, noting which builds
 * were done and which were refused, and why. Parse turns each line into an action and stops at the
 * first bad one; CheckMap then holds the coordinates against the level's size. RunDue takes due
 * actions one by one through TakeDue, tries them with Build and hands the outcome to Report.
 * Another player may call TakeDue and Report itself, sharing the same flags and counts. Build and
 * WhyNot both rest on Check, so an explanation follows the same rules as a build.
 */
#include "SimScript.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/input/ScriptLines.h"
#include "platform/scene/GameObject.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace sw {

namespace {

// A type listed here also needs a case in IsUnlocked, whose default would otherwise refuse it as
// locked.
const TileType kBuildable[] = {TileType::ROOTS,  TileType::WATER_EXTRACTOR, TileType::NUTRIENT_EXTRACTOR,
                               TileType::SEEDER, TileType::PROTECTOR,       TileType::BARRACKS};

bool IsBuildable(TileType t) {
    for (TileType b : kBuildable) {
        if (b == t) {
            return true;
        }
    }
    return false;
}

// The build menu's lock of each structure.
bool IsUnlocked(TileType t, const UnlockedStructures& u) {
    switch (t) {
    case TileType::ROOTS:
        return u.roots;
    case TileType::WATER_EXTRACTOR:
        return u.waterExtractor;
    case TileType::NUTRIENT_EXTRACTOR:
        return u.nutrientsExtractor;
    case TileType::SEEDER:
        return u.seeders;
    case TileType::PROTECTOR:
        return u.protector;
    case TileType::BARRACKS:
        return u.barracks;
    default:
        return false;
    }
}

// The empty test is needed because strtod leaves `end` at the terminator of an empty string, just
// as after a good number. "12.5" passes; "12s" stops at the s, and "nan", "-1" and values above
// 1e7 fail the later tests. `out` is written only on success.
bool ParseSeconds(const std::string& s, float& out) {
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || errno != 0 || *end != '\0' || !std::isfinite(v) || v < 0 || v > 1e7) {
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

// The bounds keep the cast to int exact. Negative numbers pass here and are left to CheckMap,
// which knows the map's size.
bool ParseInt(const std::string& s, int& out) {
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || errno != 0 || *end != '\0' || v < -100000 || v > 100000) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

std::string Position(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

} // namespace

bool SimScript::Fail(int line, const std::string& reason) {
    error = name + ": line " + std::to_string(line) + ": " + reason;
    return false;
}

bool SimScript::Load(const std::string& path) {
    std::string bytes;
    if (!ReadScriptFile(path, "script", bytes, error)) {
        return false;
    }
    std::istringstream in(bytes);
    return Parse(in, path);
}

bool SimScript::Parse(std::istream& in, const std::string& scriptName) {
    name = scriptName;
    actions.clear();
    for (const ScriptLine& scriptLine : ReadScriptLines(in)) {
        const int line = scriptLine.number;
        const std::vector<std::string>& w = scriptLine.words;
        if (w[0] != "at" || w.size() < 3) {
            return Fail(line, "expected 'at SECONDS ACTION ARGS...'");
        }
        Action a;
        a.line = line;
        if (!ParseSeconds(w[1], a.at)) {
            return Fail(line, "bad number of seconds '" + w[1] + "'");
        }
        if (w[2] != "build") {
            return Fail(line, "unknown action '" + w[2] + "'");
        }
        if (w.size() != 6) {
            return Fail(line, "expected 'build TILETYPE X Y'");
        }
        std::optional<TileType> type = TileTypeFromName(w[3]);
        if (!type) {
            return Fail(line, "unknown tile type '" + w[3] + "'");
        }
        if (!IsBuildable(*type)) {
            return Fail(line, w[3] + " is not built by the player");
        }
        a.type = *type;
        if (!ParseInt(w[4], a.x)) {
            return Fail(line, "bad number '" + w[4] + "'");
        }
        if (!ParseInt(w[5], a.y)) {
            return Fail(line, "bad number '" + w[5] + "'");
        }
        a.text = "build " + w[3] + " " + w[4] + " " + w[5];
        actions.push_back(a);
    }
    // TakeDue reads `ran` and `actions` with the same index, so both need one length. The flags
    // are sized only after the last line has parsed, so a script that failed to parse must not be
    // played.
    ran.assign(actions.size(), false);
    return true;
}

bool SimScript::CheckMap(int sizeX, int sizeY) {
    for (const Action& a : actions) {
        if (a.x < 0 || a.y < 0 || a.x >= sizeX || a.y >= sizeY) {
            return Fail(a.line, "tile " + Position(a.x, a.y) + " is outside the " + std::to_string(sizeX) +
                                    " x " + std::to_string(sizeY) + " map");
        }
    }
    return true;
}

void SimScript::RunDue(float gameTime) {
    for (int i = TakeDue(gameTime); i >= 0; i = TakeDue(gameTime)) {
        Report(static_cast<size_t>(i), gameTime, Build(actions[static_cast<size_t>(i)]));
    }
}

// Scans in file order, not by time: with a first line at 30 and a second at 10, time 20 takes the
// second and time 40 the first. The flag is set before the caller acts, so an action is handed out
// once, even if it is then refused.
int SimScript::TakeDue(float gameTime) {
    for (size_t i = 0; i < actions.size(); ++i) {
        if (!ran[i] && actions[i].at <= gameTime) {
            ran[i] = true;
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SimScript::Report(size_t action, float gameTime, const std::string& reason) {
    if (reason.empty()) {
        ++done;
    } else {
        // The refusal points into `actions`, so that vector must stay unchanged while refusals are
        // in use.
        refused.push_back({&actions[action], gameTime, reason});
    }
}

std::string SimScript::WhyNot(const Action& a) {
    return Check(a, nullptr);
}

std::string SimScript::Build(const Action& a) {
    Tile::Path path;
    bool withPath = false;
    // Check's pointer leads to its own local variable, so the path is copied before Check returns.
    // `withPath` remembers whether there was one at all.
    std::string why = Check(a, [&](const Tile::Path* p) {
        withPath = p != nullptr;
        if (p != nullptr) {
            path = *p;
        }
    });
    if (!why.empty()) {
        return why;
    }
    Tile* t = Hub()->tileLogic->GetTile(a.x, a.y);
    return t->Build(a.type, withPath ? &path : nullptr, t) ? "" : "the build was not paid";
}

// The first test that fails gives the reason. WhyNot passes a null `allowed`, which makes an empty
// function, so the same tests run without handing out a path.
std::string SimScript::Check(const Action& a, const std::function<void(const std::vector<Tile*>*)>& allowed) {
    LevelHub* hub = Hub();
    TileLogic& grid = *hub->tileLogic;
    Tile* t = grid.GetTile(a.x, a.y);
    std::string typeName = TileTypeName(a.type);
    if (t == nullptr) {
        return "the map has no tile " + Position(a.x, a.y);
    }
    // A press reaches only a shown tile, and opens the menu only on a selectable one.
    if (!t->gameObject()->ActiveInHierarchy()) {
        return "the tile is not shown";
    }
    // The lessons let only their own tile take presses.
    if (!t->interactive) {
        return "the tile takes no presses now (the tutorial shows another)";
    }
    if (!t->CanSelect()) {
        return std::string("the tile cannot be selected (") + TileTypeName(t->type) +
               (t->IsEnemyTile() ? ", enemy ground" : "") + ")";
    }
    if (!IsUnlocked(a.type, hub->State().unlockedStructures)) {
        return typeName + " is locked";
    }
    std::optional<Tile::Path> path;
    if (!t->IsConnected(true)) {
        path = grid.FindPathToClosestFriendlyStructure(t);
        if (!path) {
            return "no roots path reaches the tile";
        }
    }
    // Null means the tile is connected already, since a failed search has returned above.
    const Tile::Path* p = path ? &*path : nullptr;
    switch (t->CanBuild(a.type, p, t)) {
    case 0:
        return typeName + " cannot be built on " + TileTypeName(t->type);
    case 1:
        return "not enough resources";
    default:
        break;
    }
    if (allowed) {
        allowed(p);
    }
    return "";
}

nlohmann::ordered_json SimScript::Summary() const {
    nlohmann::ordered_json j;
    j["file"] = name;
    j["actions"] = actions.size();
    j["done"] = done;
    if (!via.empty()) {
        j["via"] = via;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Refusal& r : refused) {
        list.push_back({{"line", r.action->line},
                        {"at", r.action->at},
                        {"gameTime", r.gameTime},
                        {"action", r.action->text},
                        {"reason", r.reason}});
    }
    j["refused"] = list;
    // Counts actions not taken yet. One that is taken but not reported appears in no group: of
    // five actions with two done, one refused and one under way, pending is 1.
    size_t pending = 0;
    for (bool r : ran) {
        pending += r ? 0 : 1;
    }
    j["pending"] = pending;
    return j;
}

} // namespace sw
