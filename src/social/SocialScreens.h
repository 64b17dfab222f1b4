#pragma once

namespace sw {

class CanvasLogic;
class GameObject;

// Builds the local social service's screens on a canvas, in the menus' look: the achievements and
// the leaderboards in the main menu, and the question about keeping them over everything. Named
// for the input scripts (`tap-ui NAME`):
//   achievements   AchievementsFamily_CLASSIC … AchievementsFamily_CHALLENGE, AchievementsBack
//   leaderboards   LeaderboardsFamily_CLASSIC …, LeaderboardsMode1 … LeaderboardsMode6,
//                  LeaderboardsBack
//   question       SocialKeep SocialNotNow
class SocialScreens {
public:
    // After the main menu and the loading panel: the question lies over both.
    static void Build(CanvasLogic& canvas, GameObject* wrapper);
};

} // namespace sw
