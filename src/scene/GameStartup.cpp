/*
 * Loads the shared content, registers both scenes and asks for the first, then reports on and
 * starts play from the main menu. The menu calls keep no state: they look up the live scene each
 * time.
 */
#include "scene/GameStartup.h"

#include "core/LevelContent.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/JsonReader.h"
#include "scene/LevelScene.h"
#include "scene/SplashScene.h"
#include "text/ConfigTexts.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"

namespace sw {

bool GameStartup::Begin(First first, std::string& error) {
    try {
        // Must precede LevelScene::Register, which builds its templates from this content outside
        // the try.
        LevelContent::Shared();
        ConfigTexts::Shared();
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    SplashScene::Register();
    LevelScene::Register();
    Engine::Get().Scenes().LoadScene(first == First::SPLASH ? SplashScene::kName : LevelScene::kName);
    return true;
}

bool GameStartup::MenuUp() {
    // No hub means no level is built yet, so the canvas is not asked for.
    if (Engine::Get().FindObjectOfType<LevelHub>() == nullptr) {
        return false;
    }
    CanvasLogic* canvas = UILogic::CurrentCanvas();
    return canvas != nullptr && canvas->mainMenuPanel && canvas->mainMenuPanel->IsUp();
}

bool GameStartup::PlayShownMode() {
    if (!MenuUp()) {
        return false;
    }
    // MenuUp has already ruled out a null canvas or menu.
    GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    if (panel == nullptr) {
        return false;
    }
    // Selected first, since the play call takes no mode.
    panel->SelectGameMode(Hub()->State().gameMode, true);
    panel->SelectGameModeAndPlay();
    return true;
}

} // namespace sw
