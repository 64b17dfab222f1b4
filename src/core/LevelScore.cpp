/*
 * Turns the figures of a won level into a score, then into medals and a best score. Score builds a
 * LevelResult from the config, the clock and the altar count; RecordVictory then completes that
 * same result against the settings record. Score has to run first, because the time medal and the
 * best score are decided from the fields it fills. Sums are made in 64 bits and clamped on the way
 * back to 32.
 */
#include "core/LevelScore.h"

#include "core/LevelGameState.h"
#include "core/config/ConfigLevel.h"
#include "persistence/SettingsData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sw {

namespace {

bool IsAttack(GameMode mode) {
    return GameTypeOf(mode) == GameType::ATTACK;
}

// Whole seconds of a game clock; a clock the save checks keep finite, but never trusted here.
int32_t WholeSeconds(float gameTime) {
    // Written as a negation so that NaN, which fails every comparison, gives 0 as well.
    if (!(gameTime > 0)) {
        return 0;
    }
    // Rounds down, so 599.9 counts as 599. The upper limit is tested before the cast, since
    // converting a double outside the range of int32_t is undefined.
    double t = std::floor(static_cast<double>(gameTime));
    return t >= static_cast<double>(std::numeric_limits<int32_t>::max()) ? std::numeric_limits<int32_t>::max()
                                                                         : static_cast<int32_t>(t);
}

// The lower bound is 0, not the type's minimum: this keeps both the bonus time and the total score
// from going negative.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

} // namespace

int32_t LevelScore::CalculateBonusTime(int32_t bonusMinutes, int32_t gameSeconds) {
    // With 10 bonus minutes, 599 seconds played leave 1 and 600 or more leave 0.
    int64_t left = static_cast<int64_t>(bonusMinutes) * 60 - gameSeconds;
    return ClampToInt32(left);
}

int32_t LevelScore::ScoredAltars(GameMode mode, int32_t altarsStanding) {
    return IsAttack(mode) ? 4 - altarsStanding : altarsStanding;
}

bool LevelScore::AltarObjectiveMet(GameMode mode, int32_t altarsStanding) {
    if (IsAttack(mode)) {
        return altarsStanding == 0;
    }
    if (GameTypeOf(mode) == GameType::CHALLENGE) {
        return altarsStanding == 2;
    }
    return altarsStanding == 4;
}

LevelResult LevelScore::Score(const ConfigLevel& config, GameMode mode, float gameTime,
                              int32_t altarsStanding, int32_t structuresLost) {
    LevelResult r;
    r.won = true;
    r.gameMode = mode;
    r.gameSeconds = WholeSeconds(gameTime);
    const ModeData* data = config.GetModeData(mode);
    // A mode without data still scores, only with no bonus time.
    r.bonusTime = CalculateBonusTime(data != nullptr ? data->bonusTime : 0, r.gameSeconds);
    r.baseScore = config.baseScore;
    r.bonusPerSecond = config.bonusPerSecond;
    r.altars = ScoredAltars(mode, altarsStanding);
    r.bonusPerAltar = config.bonusPerAltar;
    r.structuresLost = structuresLost;
    r.penaltyPerStructureLost = config.penaltyPerStructureLost;
    // One factor of each product is widened first, so the multiplication itself runs in 64 bits.
    int64_t total = static_cast<int64_t>(r.baseScore) + static_cast<int64_t>(r.bonusTime) * r.bonusPerSecond +
                    static_cast<int64_t>(r.altars) * r.bonusPerAltar -
                    static_cast<int64_t>(r.structuresLost) * r.penaltyPerStructureLost;
    r.totalScore = ClampToInt32(total);
    return r;
}

void LevelScore::RecordVictory(LevelResult& result, int32_t altarsStanding, SettingsData& settings,
                               LevelGameState& state) {
    GameMode mode = result.gameMode;
    // A copy taken before the Change calls below, so that the had and justGot fields compare with
    // the record as it was before this victory.
    SettingsGameModeData before = settings.GetGameModeData(mode);
    result.hadCompleted = before.completed;
    result.hadBonus1 = before.bonus1;
    result.hadBonus2 = before.bonus2;
    result.justGotCompleted = result.justGotBonus1 = result.justGotBonus2 = false;

    settings.ChangeCompleted(mode, state);
    result.justGotCompleted = !result.hadCompleted;
    if (AltarObjectiveMet(mode, altarsStanding)) {
        settings.ChangeBonus1(mode);
        result.justGotBonus1 = !result.hadBonus1;
    }
    // Finishing exactly on the limit leaves 0 seconds and earns no time medal.
    if (result.bonusTime > 0) {
        settings.ChangeBonus2(mode);
        result.justGotBonus2 = !result.hadBonus2;
    }
    result.highScore = before.highscore;
    if (result.highScore < result.totalScore) {
        settings.ChangeHighscore(mode, result.totalScore);
        result.highScore = result.totalScore;
    }
    SettingsData::CountOne(settings.gamesWon);
}

} // namespace sw
