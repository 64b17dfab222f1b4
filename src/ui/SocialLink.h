#pragma once

#include "core/GameMode.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

namespace sw {

// The platform's social service as the menus and the victory panel reach it: its achievements
// and leaderboards screens, and the report of a victory. The social service implements it and
// the scene hands it to UILogic (`social`); without one the first menu hides the two buttons and
// victories report nothing.
class SocialLink : public Component {
public:
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderBoards() = 0;
    // After a victory, once the reveal is over: the achievements to report in this order (their
    // numbers, 3 x mode + 0 won, 1 altars, 2 time), then `score` to the mode's leaderboard. The
    // service signs the player in first and reports nothing when that fails.
    virtual void ReportVictory(GameMode mode, const std::vector<int32_t>& achievements, int32_t score) = 0;
};

} // namespace sw
