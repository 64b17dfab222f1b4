#pragma once

#include "support/EngineFixture.h"
#include "support/ScratchFolder.h"

#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "persistence/SaveData.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/system/Files.h"
#include "platform/system/Prefs.h"
#include "scene/LevelScene.h"
#include "ui/CanvasLogic.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include <filesystem>
#include <optional>

namespace sw::test {

// The level scene on the headless device, in a data folder of its own.
class LevelFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scratch.emplace("level");
        dataFolder = scratch->Path();
        Application::SetDataFolder(dataFolder.string());
        Prefs::Reload();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        scratch.reset();
    }

    // Builds the level scene; its first frame picks the mode and starts building the map.
    void LoadLevel(std::optional<GameMode> mode = std::nullopt) {
        LevelScene::Register();
        Engine::Get().Scenes().LoadScene(LevelScene::kName);
        if (mode) {
            Hub()->levelLogic->startMode = mode;
        }
    }

    // Throws the scene away for a new start, without the level the last one saved.
    void ResetForNextLevel() {
        Engine::Get().Reset();
        Engine::Get().SetDevice(&device);
        SaveData::ClearSavedGame();
    }

    bool StepUntilMenuUp(int maxFrames = 3000) {
        return device.StepUntil(
            [] {
                CanvasLogic* c = UILogic::CurrentCanvas();
                return c != nullptr && c->mainMenuPanel && c->mainMenuPanel->IsUp();
            },
            maxFrames);
    }

    // From the menu: play the mode of the map on screen, then wait for the game to start.
    bool PlayShownMode(int maxFrames = 3000) {
        if (!StepUntilMenuUp()) {
            return false;
        }
        GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
        panel->SelectGameMode(State().gameMode, true);
        panel->SelectGameModeAndPlay();
        return device.StepUntil([this] { return State().gameStarted; }, maxFrames);
    }

    // The level's introduction is up once play starts: Return closes it, as a player's key does.
    bool CloseIntroduction(int maxFrames = 300) {
        auto introUp = [] {
            CanvasLogic* c = UILogic::CurrentCanvas();
            return c != nullptr && c->tutorialPanel && c->tutorialPanel->IntroUp();
        };
        if (!device.StepUntil(introUp, maxFrames)) {
            return false;
        }
        device.TapKey(KeyCode::RETURN);
        return device.StepUntil([&introUp] { return !introUp(); }, maxFrames);
    }

    LevelGameState& State() { return Hub()->State(); }
    LevelLogic& Level() { return *Hub()->levelLogic; }

    std::filesystem::path dataFolder;
    std::optional<ScratchFolder> scratch;
};

} // namespace sw::test
