#pragma once

#include "core/GameMode.h"
#include "platform/base/Handle.h"
#include "ui/LevelEndPanel.h"

#include <array>
#include <cstdint>
#include <string>

namespace sw {

class TextLabel;
class UIImage;
class UnlockEffect;

// The end of a won level: the family's logo and the mode's message, the three medals revealed one
// after the other (those earned for the first time with a glow), the score, a page with the score
// in detail, and the way on to the next mode. Lights rise over the player's seeders and tree.
class VictoryPanel : public LevelEndPanel {
public:
    ObjRef mainPanel;
    Ref<UIImage> gameTypeImage;
    Ref<TextLabel> victoryMessage;
    // Logos by family: classic, defend, attack, exploration, challenge.
    std::array<std::string, 5> gameTypeSprites;
    Ref<UIImage> achievementComplete;
    Ref<UIImage> achievementAltars;
    Ref<UIImage> achievementTime;
    Ref<UnlockEffect> achievementUnlockedComplete;
    Ref<UnlockEffect> achievementUnlockedAltars;
    Ref<UnlockEffect> achievementUnlockedTime;
    // The medals' names, which come with the medals.
    ObjRef medalCaptions;
    Ref<TextLabel> scoreValue;
    ObjRef scoreDetailImage;
    ObjRef scoreButton;
    ObjRef continueButton;
    ObjRef scoreDetailPanel;
    Ref<TextLabel> gameTimeText;
    Ref<TextLabel> baseScoreValue;
    Ref<TextLabel> bonusTimeValue;
    Ref<TextLabel> altarLabel;
    Ref<TextLabel> altarValue;
    Ref<TextLabel> lostTreesValue;
    Ref<TextLabel> totalScoreValue;
    Ref<TextLabel> highScoreValue;
    ObjRef newHighScoreLabel;
    bool hadCompleted = false;
    bool hadBonus1 = false;
    bool hadBonus2 = false;
    bool justGotCompleted = false;
    bool justGotBonus1 = false;
    bool justGotBonus2 = false;
    int32_t totalScore = 0;
    int32_t highScore = 0;
    int32_t bonusTime = 0;

    void Show(bool show) override;
    void ShowWinLights();
    // Fills the pages from the score the rules recorded.
    void FillLabels();
    void SetTextsAndLogo();
    // Reports the victory to the social service once the player is signed in: the mode's
    // completion, its altar and time medals when held, and the score.
    void SaveSocialAchievements();
    void ContinueButton();
    void ShowScoreDetailPanel();
    void ShowMainPanel();

private:
    Routine ShowScore();
};

} // namespace sw
