/*
 * Picks the image pair that belongs to a game mode. The result points into the object itself, so a
 * loader can fill the images through it, and it is valid only while that object stays alive and in
 * place.
 */
#include "map/generator/ConfigMapGenerator.h"

namespace sw {

MapImages* ConfigMapGenerator::GetMapImages(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::CLASSIC_EASY:
        return &classicEasyMap;
    case GameMode::CLASSIC_NORMAL:
        return &classicNormalMap;
    case GameMode::CLASSIC_HARD:
        return &classicHardMap;
    case GameMode::DEFEND_NORMAL:
        return &defendNormalMap;
    case GameMode::DEFEND_HARD:
        return &defendHardMap;
    case GameMode::ATTACK_NORMAL:
        return &attackNormalMap;
    case GameMode::ATTACK_HARD:
        return &attackHardMap;
    case GameMode::EXPLORATION_NORMAL:
        return &explorationNormalMap;
    case GameMode::EXPLORATION_HARD:
        return &explorationHardMap;
    case GameMode::CHALLENGE_1:
        return &challenge1Map;
    case GameMode::CHALLENGE_2:
        return &challenge2Map;
    case GameMode::CHALLENGE_3:
        return &challenge3Map;
    case GameMode::CHALLENGE_4:
        return &challenge4Map;
    case GameMode::CHALLENGE_5:
        return &challenge5Map;
    case GameMode::CHALLENGE_6:
        return &challenge6Map;
    }
    // A number cast to GameMode that matches no case ends up here, so such callers must test for
    // null.
    return nullptr;
}

const MapImages* ConfigMapGenerator::GetMapImages(GameMode gameMode) const {
    // The cast only shares the switch above, which takes addresses and writes nothing.
    return const_cast<ConfigMapGenerator*>(this)->GetMapImages(gameMode);
}

} // namespace sw
