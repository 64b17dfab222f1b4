/*
 * Keeps one tutorial step for each game type and moves it along as the level is played. The mode
 * passed in selects which step is read or written. LeaveIntro and Continue move past introductions
 * and dialogs, while AdvanceClassic watches the map and the level state for the classic lessons. A
 * saved level goes through RestoreStep and then UnlockStructures, in that order, because the
 * structures opened follow from the restored step.
 */
#include "core/TutorialSteps.h"

#include "core/LevelGameState.h"
#include "core/UnlockedStructures.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "map/TileLogic.h"

namespace sw {

namespace {

// False for an empty handle, as IsNot is too: the two are not opposites, and a missing tutorial
// tile passes no lesson.
bool IsType(const Ref<Tile>& tile, TileType type) {
    const Tile* t = tile.Get();
    return t != nullptr && t->type == type;
}

bool IsNot(const Ref<Tile>& tile, TileType type) {
    const Tile* t = tile.Get();
    return t != nullptr && t->type != type;
}

} // namespace

// The exploration and challenge steps are left as they are, so they carry over from one level to
// the next.
void TutorialSteps::ResetForLevel() {
    stepClassic = TutorialStepClassic::INTRO_DIALOG;
    stepDefend = TutorialStepDefend::INTRO_DIALOG;
    stepAttack = TutorialStepAttack::INTRO_DIALOG;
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
    // Reached only if the game type is none of the enumerators above.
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

// The number is cast without a range check; RestoreStep is the entry for numbers that come from a
// save.
void TutorialSteps::RestoreStep(GameMode mode, int32_t step) {
    // An unknown step would match no advance and keep the first level locked for ever.
    SetStep(mode, step < 0 || step > LastStep(mode) ? LastStep(mode) : step);
}

void TutorialSteps::LeaveIntro(GameMode mode) {
    // A repeated call does nothing, so it cannot throw a player back to the first lesson.
    if (!AtIntro(mode)) {
        return;
    }
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        // Only CLASSIC_EASY teaches roots and extractors; the other classic modes go straight to
        // GATHER.
        stepClassic =
            mode == GameMode::CLASSIC_EASY ? TutorialStepClassic::ROOTS : TutorialStepClassic::GATHER;
        break;
    case GameType::DEFEND:
        stepDefend = TutorialStepDefend::PURIFY_DIALOG;
        break;
    case GameType::ATTACK:
        stepAttack = TutorialStepAttack::DARK_SAGE_DIALOG;
        break;
    case GameType::EXPLORATION:
        stepExploration = TutorialStepExploration::EXPLORE;
        break;
    case GameType::CHALLENGE:
        stepChallenge = TutorialStepChallenge::CHALLENGE;
        break;
    }
}

void TutorialSteps::Continue(GameMode mode) {
    switch (GameTypeOf(mode)) {
    case GameType::CLASSIC:
        // Only the three dialog steps move on; in any other classic step the call changes nothing.
        // The defend, attack and challenge cases below set their step whatever it was before.
        if (stepClassic == TutorialStepClassic::PROTECTOR_DIALOG) {
            stepClassic = TutorialStepClassic::PROTECTOR;
        } else if (stepClassic == TutorialStepClassic::SEEDER_DIALOG) {
            stepClassic = TutorialStepClassic::SEEDER;
        } else if (stepClassic == TutorialStepClassic::BARRACKS_DIALOG) {
            stepClassic = TutorialStepClassic::BARRACKS;
        }
        break;
    case GameType::DEFEND:
        stepDefend = TutorialStepDefend::PURIFY;
        break;
    case GameType::ATTACK:
        stepAttack = TutorialStepAttack::DARK_SAGE;
        break;
    case GameType::CHALLENGE:
        stepChallenge = TutorialStepChallenge::CHALLENGE;
        break;
    case GameType::EXPLORATION:
        break; // its goal panel has no dialog before it
    }
}

// Returns how many lessons this call passed, 0 when nothing changed or the mode is not classic. It
// changes only the step; opening the structures that go with it is left to UnlockStructures.
int TutorialSteps::AdvanceClassic(GameMode mode, const TileLogic& grid, const LevelGameState& state) {
    using S = TutorialStepClassic;
    if (GameTypeOf(mode) != GameType::CLASSIC) {
        return 0;
    }
    bool easy = mode == GameMode::CLASSIC_EASY;
    int passed = 0;
    auto to = [&](S next) {
        stepClassic = next;
        ++passed;
    };
    // In order: a frame in which the root and the extractor both appear passes both lessons.
    if (stepClassic == S::ROOTS && IsNot(grid.tutorialRoot, TileType::EMPTY)) {
        to(S::WATER);
    }
    if (stepClassic == S::WATER && IsType(grid.tutorialWater, TileType::WATER_EXTRACTOR)) {
        to(S::NUTRIENTS);
    }
    if (stepClassic == S::NUTRIENTS && IsType(grid.tutorialNutrients, TileType::NUTRIENT_EXTRACTOR)) {
        to(S::GATHER);
    }
    if (stepClassic == S::GATHER && state.darkkBarracksSpawned > 0) {
        // CLASSIC_EASY stops at a dialog step that Continue leaves; the other classic modes enter
        // the lesson directly.
        to(easy ? S::PROTECTOR_DIALOG : S::PROTECTOR);
    }
    // The dialog step counts too: a protector built while the dialog is still open passes the
    // lesson without a Continue.
    if ((stepClassic == S::PROTECTOR_DIALOG || stepClassic == S::PROTECTOR) &&
        state.constructed.protectors > 0) {
        to(easy ? S::SEEDER_DIALOG : S::SEEDER);
    }
    // Waits for the barracks to be unlocked, not built. UnlockStructures does not set that flag,
    // so it has to come from elsewhere.
    if ((stepClassic == S::SEEDER_DIALOG || stepClassic == S::SEEDER) && state.unlockedStructures.barracks) {
        to(easy ? S::BARRACKS_DIALOG : S::BARRACKS);
    }
    return passed;
}

void TutorialSteps::UnlockStructures(GameMode mode, UnlockedStructures& unlocked) const {
    using S = TutorialStepClassic;
    if (GameTypeOf(mode) != GameType::CLASSIC) {
        return;
    }
    // The comparisons rely on the declared order of TutorialStepClassic, so a step inserted there
    // can shift what is open. Flags are only raised and never cleared, which makes repeated calls
    // harmless and keeps what a save had already opened.
    if (stepClassic >= S::WATER) {
        unlocked.waterExtractor = true;
    }
    if (stepClassic >= S::NUTRIENTS) {
        unlocked.nutrientsExtractor = true;
    }
    if (stepClassic >= S::PROTECTOR_DIALOG) {
        unlocked.protector = true;
    }
    if (stepClassic >= S::SEEDER_DIALOG) {
        unlocked.seeders = true;
    }
}

bool TutorialSteps::WarnsOfArrivals(GameMode mode) const {
    // In the classic modes the warning starts only after the PROTECTOR step, so an arrival during
    // the earlier lessons brings none.
    return GameTypeOf(mode) != GameType::CLASSIC || stepClassic > TutorialStepClassic::PROTECTOR;
}

bool TutorialSteps::HidesDescriptions(GameMode mode) const {
    // Covers the steps up to and including NUTRIENTS, again by enum order; other game types never
    // hide them.
    return GameTypeOf(mode) == GameType::CLASSIC && stepClassic <= TutorialStepClassic::NUTRIENTS;
}

int32_t TutorialSteps::SeedersForBarracks(const ConfigLevel& config, GameMode mode) {
    return mode == GameMode::CLASSIC_EASY ? config.barracks_seedersNeededEasy : config.barracks_seedersNeeded;
}

} // namespace sw
