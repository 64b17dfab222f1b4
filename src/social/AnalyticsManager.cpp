/*
 * Each hook has an empty body and ignores its arguments, so the game's calls to them do nothing.
 */
#include "social/AnalyticsManager.h"

namespace sw {

void AnalyticsManager::StartGame(GameMode, bool) {}
void AnalyticsManager::LostGame() {}
void AnalyticsManager::WinGame(int32_t, bool) {}
void AnalyticsManager::BuildSeeder() {}
void AnalyticsManager::SpawnDarkBarracks() {}
void AnalyticsManager::RestartGame(GameMode) {}
void AnalyticsManager::ExitGame() {}

} // namespace sw
