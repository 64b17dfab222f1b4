#pragma once

#include "ui/LevelEndPanel.h"

namespace sw {

// The end of a won level; the score and the medals come with the victory screen.
class VictoryPanel : public LevelEndPanel {
public:
    // Reports the victory in the level state's result to the social service: the mode's medals
    // and its score, once the player is signed in.
    void SaveSocialAchievements();
};

} // namespace sw
