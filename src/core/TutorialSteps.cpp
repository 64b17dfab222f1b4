#include "core/TutorialSteps.h"

namespace sw {

void TutorialSteps::ResetSteps() {
    stepClassic = TutorialStepClassic::INTRO_DIALOG;
    stepDefend = TutorialStepDefend::INTRO_DIALOG;
    stepAttack = TutorialStepAttack::INTRO_DIALOG;
    stepExploration = TutorialStepExploration::INTRO_DIALOG;
    stepChallenge = TutorialStepChallenge::INTRO_DIALOG;
}

int32_t TutorialSteps::GetStep(GameMode mode) const {
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        return static_cast<int32_t>(stepClassic);
    case GameType::DEFEND:
        return static_cast<int32_t>(stepDefend);
    case GameType::ATTACK:
        return static_cast<int32_t>(stepAttack);
    case GameType::EXPLORATION:
        return static_cast<int32_t>(stepExploration);
    case GameType::CHALLENGE:
        return static_cast<int32_t>(stepChallenge);
    }
    return 0;
}

int32_t TutorialSteps::LastStep(GameMode mode) {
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

void TutorialSteps::SetStep(GameMode mode, int32_t step) {
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        stepClassic = static_cast<TutorialStepClassic>(step);
        break;
    case GameType::DEFEND:
        stepDefend = static_cast<TutorialStepDefend>(step);
        break;
    case GameType::ATTACK:
        stepAttack = static_cast<TutorialStepAttack>(step);
        break;
    case GameType::EXPLORATION:
        stepExploration = static_cast<TutorialStepExploration>(step);
        break;
    case GameType::CHALLENGE:
        stepChallenge = static_cast<TutorialStepChallenge>(step);
        break;
    }
}

} // namespace sw
