/*
 * Keeps the sign-in choice, achievement progress and top scores in memory and mirrors them to one
 * JSON file. Load must run first: it resets everything, reads the file and decides whether Save
 * may write later. SetProgress and AddScore change memory only and return whether they did, so the
 * caller knows when to call Save. A file that can't be used goes through SetAside, which either
 * moves it away or blocks all saving until a later Load.
 */
#include "social/LocalSocialStore.h"

#include "platform/base/Log.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace sw {

namespace {

using Json = nlohmann::json;

// A member of the file: a number that fits the field, or the file is not one this store wrote.
int64_t Whole(const Json& j, const char* name) {
    auto it = j.find(name);
    // A number written with a fraction, even 5.0, is parsed as floating point and refused here.
    if (it == j.end() || !it->is_number_integer()) {
        throw std::runtime_error(std::string("\"") + name + "\" is not a whole number");
    }
    return it->get<int64_t>();
}

} // namespace

// The path is joined from the member, not from the parameter, which has been moved from by then;
// this relies on folder being declared before path.
LocalSocialStore::LocalSocialStore(std::string f)
    : folder(std::move(f)), path(Files::Join(folder, kFileName)) {}

// Ends a failed Load, with the contents already cleared. Once the file is moved away its name is
// free, so Save may write a new one; if the move fails, the held flag makes Save refuse and the
// old contents survive.
void LocalSocialStore::SetAside(const std::string& why) {
    std::string error;
    if (auto to = Files::MoveAside(path, folder, kAsideStem, "", error)) {
        state = FileState::SET_ASIDE;
        Log::Warning("The kept achievements and scores could not be read (" + why +
                     "): the file is kept as " + *to + " and they start again from the settings");
        return;
    }
    state = FileState::HELD;
    held = true;
    Log::Error("The kept achievements and scores could not be read (" + why + ") nor kept aside (" + error +
               "): " + path + " is left as it is and nothing is written over it");
}

void LocalSocialStore::Load() {
    signedIn = false;
    achievements.clear();
    boards.clear();
    state = FileState::NONE;
    held = false;
    FileRead file = Files::Read(path);
    // The state stays NONE and saving stays allowed, so the first Save creates the file.
    if (file.status == FileRead::Status::MISSING) {
        return;
    }
    if (file.status == FileRead::Status::FAILED) {
        SetAside(file.error);
        return;
    }
    try {
        Json j = Json::parse(file.bytes);
        if (!j.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
        // Everything is parsed into locals and handed to the members only at the end. An error
        // halfway, say in the third leaderboard, then leaves the store empty instead of half
        // filled.
        bool in = false;
        std::map<std::string, Achievement> a;
        std::map<std::string, std::vector<Score>> b;
        if (auto it = j.find("signedIn"); it != j.end()) {
            if (!it->is_boolean()) {
                throw std::runtime_error("\"signedIn\" is not true or false");
            }
            in = it->get<bool>();
        }
        if (auto it = j.find("achievements"); it != j.end()) {
            if (!it->is_object()) {
                throw std::runtime_error("\"achievements\" is not an object");
            }
            for (auto& [id, v] : it->items()) {
                if (!v.is_object() || !v.contains("percent") || !v["percent"].is_number()) {
                    throw std::runtime_error("achievement \"" + id + "\" has no percent");
                }
                a[id] = Achievement{v["percent"].get<double>(), Whole(v, "earnedAt")};
            }
        }
        if (auto it = j.find("leaderboards"); it != j.end()) {
            if (!it->is_object()) {
                throw std::runtime_error("\"leaderboards\" is not an object");
            }
            for (auto& [id, list] : it->items()) {
                if (!list.is_array()) {
                    throw std::runtime_error("leaderboard \"" + id + "\" is not a list");
                }
                std::vector<Score>& scores = b[id];
                for (const Json& e : list) {
                    if (!e.is_object()) {
                        throw std::runtime_error("leaderboard \"" + id + "\" holds something not a score");
                    }
                    scores.push_back(Score{Whole(e, "score"), Whole(e, "at")});
                }
                // AddScore searches by descending order, so the order is restored here whatever
                // the file holds. The stable sort leaves equal scores as the file lists them, and
                // the cut to ten must follow it so that the lowest are dropped.
                std::stable_sort(scores.begin(), scores.end(),
                                 [](const Score& x, const Score& y) { return x.score > y.score; });
                if (scores.size() > kBoardSize) {
                    scores.resize(kBoardSize);
                }
            }
        }
        signedIn = in;
        achievements = std::move(a);
        boards = std::move(b);
        state = FileState::READ;
    } catch (const std::exception& e) {
        SetAside(path + ": " + e.what());
    }
}

bool LocalSocialStore::Save() {
    // Set when an unusable file could not be moved away; writing now would destroy it.
    if (held) {
        return false;
    }
    Json j = Json::object();
    j["signedIn"] = signedIn;
    Json a = Json::object();
    for (const auto& [id, v] : achievements) {
        a[id] = Json{{"percent", v.percent}, {"earnedAt", v.earnedAt}};
    }
    j["achievements"] = std::move(a);
    Json b = Json::object();
    for (const auto& [id, scores] : boards) {
        Json list = Json::array();
        for (const Score& s : scores) {
            list.push_back(Json{{"score", s.score}, {"at", s.at}});
        }
        b[id] = std::move(list);
    }
    j["leaderboards"] = std::move(b);
    if (!Files::WriteAtomic(path, j.dump(1))) {
        Log::Error("Could not write the kept achievements and scores to " + path);
        return false;
    }
    return true;
}

// Progress only rises, and an earned achievement is frozen with its first day. From 40, a report
// of 30 returns false and one of 60 is stored; 250 is clamped to 100 and also sets the moment it
// was earned.
bool LocalSocialStore::SetProgress(const std::string& id, double percent, int64_t now) {
    Achievement& a = achievements[id];
    percent = std::clamp(percent, 0.0, 100.0);
    if (a.Completed() || percent <= a.percent) {
        return false;
    }
    a.percent = percent;
    if (percent >= 100) {
        // Never 0, which reads as not earned, whatever the clock says.
        a.earnedAt = std::max<int64_t>(now, 1);
    }
    return true;
}

// Finds the place in a list sorted best first: on a board of 900, 700 and 500, a score of 600 goes
// to index 2, ahead of 500. The list must already be in that order for the search to work.
bool LocalSocialStore::AddScore(const std::string& id, int64_t score, int64_t now) {
    std::vector<Score>& scores = boards[id];
    // A score already on the board keeps its original date and takes no second row.
    for (const Score& s : scores) {
        if (s.score == score) {
            return false;
        }
    }
    // After the equal ones already there: the first to reach a score keeps the higher place.
    auto at = std::upper_bound(scores.begin(), scores.end(), score,
                               [](int64_t v, const Score& s) { return v > s.score; });
    // On a full board a score below all ten gets index 10 and is turned away.
    if (static_cast<size_t>(at - scores.begin()) >= kBoardSize) {
        return false;
    }
    scores.insert(at, Score{score, now});
    // Entering a score on a full board makes eleven; the lowest drops off.
    if (scores.size() > kBoardSize) {
        scores.resize(kBoardSize);
    }
    return true;
}

} // namespace sw
