/*
 * Finds the level's AI through the hub at each call and keeps no state of its own, so Start needs
 * a level that is already loaded.
 */
#include "SimAutoPlayer.h"

#include "SimOptions.h"

#include "autoplayer/AI.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"

#include <nlohmann/json.hpp>

namespace sw {

namespace {
// Null without a hub or level logic, or when its ai is not an AI; Start then does nothing and Add
// leaves "ai" out of the summary.
AI* Player() {
    LevelHub* hub = LevelHub::Instance();
    return hub != nullptr && hub->levelLogic ? dynamic_cast<AI*>(hub->levelLogic->ai.Get()) : nullptr;
}
} // namespace

void SimAutoPlayer::Start(const SimOptions& options) {
    if (AI* ai = Player()) {
        ai->anyMode = options.aiAnyMode;
        ai->SetEnabled(true);
    }
}

void SimAutoPlayer::OpenLesson() {
    // Writes to the live level state; SimLevel calls this once, after the game has started.
    UnlockedStructures& u = Hub()->State().unlockedStructures;
    u.roots = u.nutrientsExtractor = u.waterExtractor = u.seeders = u.protector = true;
}

void SimAutoPlayer::Add(nlohmann::ordered_json& summary) {
    const AI* ai = Player();
    if (ai == nullptr) {
        return;
    }
    const AIStats& s = ai->stats;
    summary["ai"] = {{"enabled", ai->IsEnabled()}, {"plans", ai->protectorsSpawned},
                     {"decisions", s.decisions},   {"builds", s.builds},
                     {"roots", s.roots},           {"waits", s.waits},
                     {"refused", s.refused}};
}

} // namespace sw
