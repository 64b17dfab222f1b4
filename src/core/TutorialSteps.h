#pragma once

#include "core/GameMode.h"

#include <cstdint>

namespace sw {

class ConfigLevel;
class LevelGameState;
class TileLogic;
struct UnlockedStructures;

enum class TutorialStepClassic : int32_t {
    INTRO_DIALOG = 0,
    ROOTS = 1,
    WATER = 2,
    NUTRIENTS = 3,
    GATHER = 4,
    PROTECTOR_DIALOG = 5,
    PROTECTOR = 6,
    SEEDER_DIALOG = 7,
    SEEDER = 8,
    BARRACKS_DIALOG = 9,
    BARRACKS = 10,
};
enum class TutorialStepDefend : int32_t { INTRO_DIALOG = 0, PURIFY_DIALOG = 1, PURIFY = 2 };
enum class TutorialStepAttack : int32_t { INTRO_DIALOG = 0, DARK_SAGE_DIALOG = 1, DARK_SAGE = 2 };
enum class TutorialStepExploration : int32_t { INTRO_DIALOG = 0, EXPLORE = 1 };
enum class TutorialStepChallenge : int32_t { INTRO_DIALOG = 0, CHALLENGE = 1 };

// How far the guided introduction of each mode family has come, and the rules that move it on.
// Part of the level's state: the save keeps the step of the level's family, the arrivals stay
// quiet early in the first lessons, and the first level's structures open as its lessons pass.
// The tutorial panel shows the lesson of the current step and calls these as the player goes.
// Per family the steps only move forward.
struct TutorialSteps {
    TutorialStepClassic stepClassic = TutorialStepClassic::INTRO_DIALOG;
    TutorialStepDefend stepDefend = TutorialStepDefend::INTRO_DIALOG;
    TutorialStepAttack stepAttack = TutorialStepAttack::INTRO_DIALOG;
    TutorialStepExploration stepExploration = TutorialStepExploration::INTRO_DIALOG;
    TutorialStepChallenge stepChallenge = TutorialStepChallenge::INTRO_DIALOG;

    // A new level: the classic, defend and attack lessons start again. The exploration and
    // challenge introductions are seen once a run, so their steps carry over and a second level
    // of those families opens on its goal panel.
    void ResetForLevel();
    // The step counter of the mode's family, as the save files keep it.
    int32_t GetStep(GameMode mode) const;
    void SetStep(GameMode mode, int32_t step);
    // A step read from a save: one outside its family's range (a damaged or foreign file) counts
    // as the family's last step, the lesson passed.
    void RestoreStep(GameMode mode, int32_t step);
    // The last step of the mode's family: where a finished introduction stays.
    static int32_t LastStep(GameMode mode);
    bool AtIntro(GameMode mode) const { return GetStep(mode) == 0; }
    bool AtLastStep(GameMode mode) const { return GetStep(mode) == LastStep(mode); }

    // The player closed the introduction: where each family's lesson goes on. The first level
    // walks through every lesson; the harder classic levels go straight to gathering.
    void LeaveIntro(GameMode mode);
    // A dialog's Continue: the dialog gives way to its lesson. Other steps stay.
    void Continue(GameMode mode);
    // The classic lesson moves on as the player builds and the dark side comes, checked in order
    // so that several steps can pass in one frame. Answers how many passed.
    int AdvanceClassic(GameMode mode, const TileLogic& grid, const LevelGameState& state);
    // The lesson ends at once (the interface hidden).
    void SkipToLast(GameMode mode) { SetStep(mode, LastStep(mode)); }

    // The first level opens its structures as its lessons reach them; flags are only ever set.
    void UnlockStructures(GameMode mode, UnlockedStructures& unlocked) const;
    // Arrivals are announced once the classic lesson has taught the protector.
    bool WarnsOfArrivals(GameMode mode) const;
    // The build menu describes nothing during the first classic lessons.
    bool HidesDescriptions(GameMode mode) const;
    // How many seeders open the barracks, which the seeder lessons tell.
    static int32_t SeedersForBarracks(const ConfigLevel& config, GameMode mode);
};

// Inline so that the save reader, which checks saved steps, needs none of the lessons' map code.
inline int32_t TutorialSteps::LastStep(GameMode mode) {
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        return static_cast<int32_t>(TutorialStepClassic::BARRACKS);
    case GameType::DEFEND:
        return static_cast<int32_t>(TutorialStepDefend::PURIFY);
    case GameType::ATTACK:
        return static_cast<int32_t>(TutorialStepAttack::DARK_SAGE);
    case GameType::EXPLORATION:
        return static_cast<int32_t>(TutorialStepExploration::EXPLORE);
    case GameType::CHALLENGE:
        return static_cast<int32_t>(TutorialStepChallenge::CHALLENGE);
    }
    return 0;
}

} // namespace sw
