#pragma once

#include "core/GameMode.h"
#include "map/TileType.h"
#include "text/ModeTexts.h"
#include "text/TextKey.h"
#include "text/TextTranslation.h"
#include "text/TileTexts.h"

#include <string>
#include <vector>

namespace sw {

// Every text the game shows, in seven languages: the fixed interface strings and the texts of
// each buildable structure and each mode, by name, and the texts of the scene's screens by key.
// Authored as JSON under assets/text/ (see its README); checked when loaded.
class ConfigTexts {
public:
    TextTranslation ControlsDescription_Mobile;
    TextTranslation ControlsDescription_PC;
    TextTranslation PausePanel_GameTime;
    TextTranslation Settings_Sound_On;
    TextTranslation Settings_Sound_Off;
    TextTranslation Settings_Music_On;
    TextTranslation Settings_Music_Off;
    TextTranslation Settings_Screen_Fullscreen;
    TextTranslation Settings_Screen_Windowed;
    TextTranslation TutorialSeeder_Dialog_Message; // "$1": seeders that open the barracks
    TextTranslation TutorialSeeder_Message;        // the same
    TextTranslation Score;
    TextTranslation VictoryScreen_AltarsBonus_Protected;
    TextTranslation VictoryScreen_AltarsBonus_Destroyed;

    TileTexts barracksTexts;
    TileTexts nutrientsExtractorTexts;
    TileTexts protectorTexts;
    TileTexts seederTexts;
    TileTexts waterExtractorTexts;
    TileTexts rootsTexts;

    ModeTexts classicEasyTexts;
    ModeTexts classicNormalTexts;
    ModeTexts classicHardTexts;
    ModeTexts defendNormalTexts;
    ModeTexts defendHardTexts;
    ModeTexts attackNormalTexts;
    ModeTexts attackHardTexts;
    ModeTexts explorationNormalTexts;
    ModeTexts explorationHardTexts;
    ModeTexts challenge1Texts;
    ModeTexts challenge2Texts;
    ModeTexts challenge3Texts;
    ModeTexts challenge4Texts;
    ModeTexts challenge5Texts;
    ModeTexts challenge6Texts;

    ConfigTexts();

    // The six structures of the build menu; nullptr for every other tile type.
    const TileTexts* GetTileText(TileType tileType) const;
    // nullptr for a value that is no mode.
    const ModeTexts* GetModeText(GameMode gameMode) const;
    const TextTranslation& Get(TextKey key) const;
    TextTranslation& Get(TextKey key);
    // The name of a mode, and of a family, as the menus show them.
    const TextTranslation& GetModeName(GameMode gameMode) const;
    const TextTranslation& GetGameTypeName(GameType gameType) const;

    // Every text with its key as the files name it ("Score", "seederTexts.title",
    // "FirstMenu_Continue"), in a fixed order: for checks that walk all of them.
    std::vector<std::pair<std::string, const TextTranslation*>> All() const;

    // Reads every .json file of the folder. Throws ContentError naming the file and the field
    // of a malformed text, a text given twice, a key the game does not know, a "$1" that not
    // every language has, and a text the game needs that no file gives.
    static ConfigTexts Load(const std::string& folder);
    // The same from texts in memory: (file name, JSON text) pairs.
    static ConfigTexts FromFiles(const std::vector<std::pair<std::string, std::string>>& files,
                                 const std::string& folderName);
    // The shared copy for this run, loaded on first use from the assets' "text" folder.
    static ConfigTexts& Shared();
    static void SetShared(ConfigTexts texts);

private:
    std::vector<TextTranslation> sceneTexts; // by TextKey
};

} // namespace sw
