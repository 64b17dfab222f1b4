#pragma once

namespace sw {

class DefeatPanel;
class GameObject;
class LoadingPanel;
class PausePanel;
class VictoryPanel;

// Builds the panels around a level on a canvas: the loading panel, the pause panel, the victory
// panel with its detail page and the defeat panel. Buttons for the input scripts (`tap-ui NAME`):
// ContinueButton PauseSound PauseMusic PauseSaveQuit PauseRestart, its question RestartYes RestartNo;
// ScoreButton ScoreBack VictoryContinue; DefeatRetry DefeatContinue.
class LevelScreens {
public:
    static LoadingPanel* BuildLoading(GameObject* wrapper);
    static PausePanel* BuildPause(GameObject* wrapper);
    static VictoryPanel* BuildVictory(GameObject* wrapper);
    static DefeatPanel* BuildDefeat(GameObject* wrapper);
};

} // namespace sw
