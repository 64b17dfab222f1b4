#pragma once

#include "core/GameMode.h"

#include <cstdint>

namespace sw {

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

// How far the guided introduction of each mode family has come. Part of the level's state: the
// save keeps the step of the level's family, and the arrivals stay quiet early in the first
// lessons. The tutorial panel shows the lesson of the current step.
struct TutorialSteps {
    TutorialStepClassic stepClassic = TutorialStepClassic::INTRO_DIALOG;
    TutorialStepDefend stepDefend = TutorialStepDefend::INTRO_DIALOG;
    TutorialStepAttack stepAttack = TutorialStepAttack::INTRO_DIALOG;
    TutorialStepExploration stepExploration = TutorialStepExploration::INTRO_DIALOG;
    TutorialStepChallenge stepChallenge = TutorialStepChallenge::INTRO_DIALOG;

    void ResetSteps();
    // The step counter of the mode's family, as the save files keep it.
    int32_t GetStep(GameMode mode) const;
    void SetStep(GameMode mode, int32_t step);
    // The last step of the mode's family: where a finished introduction stays.
    static int32_t LastStep(GameMode mode);
};

} // namespace sw
