#include "SimLevel.h"

#include "MapPicture.h"
#include "SimAutoPlayer.h"
#include "SimCombatSummary.h"
#include "SimSoundSummary.h"
#include "SimTutorialReader.h"

#include "core/LevelContent.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/system/JsonReader.h"
#include "resources/ResourceLogic.h"
#include "scene/LevelScene.h"
#include "text/ConfigTexts.h"
#include "ui/CanvasLogic.h"
#include "ui/DefeatPanel.h"
#include "ui/FirstMenuPanel.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"
#include "ui/VictoryPanel.h"
#include "ui/WarningPanel.h"

#include <map>
#include <nlohmann/json.hpp>

namespace sw {

namespace {
HeadlessDevice* device = nullptr;
}

SimLevel::SimLevel(const SimOptions& o) : options(o) {}

bool SimLevel::PlayFromMenu() {
    // The menu opens once the map behind it is shown; then the player picks the mode it was made
    // for. Locks do not apply to the runner.
    if (!WaitForMenu()) {
        error = "the main menu never opened";
        return false;
    }
    LevelHub* hub = Hub();
    GameModePanel* panel = UILogic::CurrentCanvas()->mainMenuPanel->gameModePanel.Get();
    panel->SelectGameMode(hub->State().gameMode, true);
    panel->SelectGameModeAndPlay();
    return true;
}

bool SimLevel::ContinueSaved() {
    if (!WaitForMenu()) {
        error = "the main menu never opened";
        return false;
    }
    LevelHub* hub = Hub();
    if (!hub->State().loaded) {
        error = "no saved level to continue in " + *options.saveDir;
        return false;
    }
    UILogic::CurrentCanvas()->mainMenuPanel->firstMenuPanel->ContinueButton();
    return true;
}

bool SimLevel::WaitForMenu() {
    return device->StepUntil(
        [this] {
            if (afterFrame) {
                afterFrame();
            }
            LevelHub* hub = LevelHub::Instance();
            CanvasLogic* canvas = hub != nullptr ? UILogic::CurrentCanvas() : nullptr;
            return canvas != nullptr && canvas->mainMenuPanel && canvas->mainMenuPanel->IsUp();
        },
        static_cast<int>(options.fps * 600));
}

bool SimLevel::Run() {
    if (options.script && !script.Load(*options.script)) {
        error = script.Error();
        badInput = true;
        return false;
    }
    HeadlessDevice dev(options.fps);
    device = &dev;
    dev.SetKeepDrawList(false);
    dev.SetSpeaker(speaker);
    Engine& engine = Engine::Get();
    engine.SetDevice(&dev);
    try {
        LevelContent::Shared();
        ConfigTexts::Shared();
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    LevelScene::Register();
    engine.Scenes().LoadScene(LevelScene::kName);
    if (options.mode) {
        Hub()->levelLogic->startMode = GameModeFromName(*options.mode);
    }
    if (options.script) {
        // The first frame picks the level's mode, and with it the map the script must fit.
        dev.Step();
        Int2 size = Hub()->State().tileSize;
        if (!script.CheckMap(size.x, size.y)) {
            error = script.Error();
            badInput = true;
            return false;
        }
    }
    if (options.generateOnly) {
        // The map is placed and revealed when the menu opens over it.
        bool ready = WaitForMenu();
        frames = static_cast<long long>(engine.GetTime().frameCount);
        if (!ready) {
            error = "the map was never revealed";
            return false;
        }
        return WriteMapPicture();
    }
    if (options.play && !PlayFromMenu()) {
        return false;
    }
    if (options.resume && !ContinueSaved()) {
        return false;
    }
    if (options.ai) {
        SimAutoPlayer::Start(options);
    }
    frames = static_cast<long long>(engine.GetTime().frameCount);
    const LevelGameState& state = Hub()->State();
    // A continued level counts its seconds from where it was saved.
    float startGameTime = options.resume ? state.gameTime : 0.f;
    int maxFrames = options.frames ? *options.frames : -1;
    float seconds = options.seconds ? *options.seconds : (options.frames ? -1.f : 1.f);
    // With --play the seconds count the level's game clock; a paused game makes none, so the run
    // never lasts more than four times as many frames.
    long long cap = seconds >= 0 ? static_cast<long long>(seconds * options.fps * 4) + 1000 : 0;
    long long ran = 0;
    while (true) {
        if (maxFrames >= 0 && ran >= maxFrames) {
            break;
        }
        if (LevelEnded()) {
            break; // the game clock stands still from here on
        }
        if (seconds >= 0) {
            double clock =
                options.play || options.resume ? state.gameTime - startGameTime : engine.GetTime().time;
            if (clock + 1e-6 >= seconds || ran >= cap) {
                break;
            }
        }
        if (state.gameStarted) {
            script.RunDue(state.gameTime);
        }
        // Nothing else plays the interface: the lessons' dialogs are read and closed.
        SimTutorialReader::Step();
        dev.Step();
        watch.Sample();
        if (afterFrame) {
            afterFrame();
        }
        ++ran;
    }
    frames = static_cast<long long>(engine.GetTime().frameCount);
    return WriteMapPicture();
}

bool SimLevel::LevelEnded() const {
    CanvasLogic* canvas = UILogic::CurrentCanvas();
    return canvas != nullptr && ((canvas->victoryPanel && canvas->victoryPanel->shown) ||
                                 (canvas->defeatPanel && canvas->defeatPanel->shown));
}

bool SimLevel::WriteMapPicture() {
    if (options.mapPng && !MapPicture::Write(*Hub()->tileLogic, *options.mapPng)) {
        error = "could not write the map picture " + *options.mapPng;
        return false;
    }
    return true;
}

nlohmann::ordered_json SimLevel::ResourcesSummary() const {
    LevelHub* hub = Hub();
    const ResourceLogic& r = *hub->resourceLogic;
    const ConfigLevel& c = *hub->levelConfig;
    const ConstructedStructures& built = hub->State().constructed;
    auto amounts = [](const MapResources& m) {
        return nlohmann::ordered_json{{"seeds", m.seeds}, {"water", m.water}, {"nutrients", m.nutrients}};
    };
    // The tree is one producer of each resource; each seeder or extractor of the kind adds one.
    MapResources producers{static_cast<float>(built.seeders + 1), static_cast<float>(built.water + 1),
                           static_cast<float>(built.nutrients + 1)};
    auto perMinute = [](float n, int32_t perCycle, int32_t cycle) {
        return cycle > 0 ? n * static_cast<float>(perCycle) * 60.f / static_cast<float>(cycle) : 0.f;
    };
    MapResources rate{
        perMinute(producers.seeds, c.seeder_perCycle, c.seeder_cycle),
        perMinute(producers.water, c.waterExtractor_perCycle, c.waterExtractor_cycle),
        perMinute(producers.nutrients, c.nutrientsExtractor_perCycle, c.nutrientsExtractor_cycle)};
    return {{"available", amounts(r.availableResources)},
            {"max", amounts(r.maxResources)},
            {"producers", amounts(producers)},
            {"perMinute", amounts(rate)}};
}

nlohmann::ordered_json SimLevel::MapSummary() const {
    const TileLogic& grid = *Hub()->tileLogic;
    nlohmann::ordered_json m;
    auto pos = [](const Tile* t) {
        return t != nullptr ? nlohmann::ordered_json{t->posX, t->posY} : nlohmann::ordered_json();
    };
    m["size"] = {grid.SizeX(), grid.SizeY()};
    m["sageTile"] = pos(grid.sageTile.Get());
    m["centerTile"] = pos(grid.centerTile.Get());
    nlohmann::ordered_json named = nlohmann::ordered_json::object();
    std::map<std::string, int> types;
    int inRoad = 0, dark = 0;
    for (int x = 0; x < grid.SizeX(); ++x) {
        for (int y = 0; y < grid.SizeY(); ++y) {
            const Tile* t = grid.GetTile(x, y);
            const std::string& name = t->gameObject()->name;
            if (name != "Tile" && !named.contains(name)) {
                named[name] = pos(t);
            }
            types[TileTypeName(t->type)]++;
            inRoad += t->inRoad;
            dark += t->darkTile;
        }
    }
    m["named"] = named;
    m["types"] = types;
    m["inRoad"] = inRoad;
    m["darkTiles"] = dark;
    m["generationAttempts"] = grid.generationAttempts;
    return m;
}

std::string SimLevel::SummaryJson(double realSeconds) const {
    nlohmann::ordered_json j;
    const Engine& engine = Engine::Get();
    j["seed"] = Random::CurrentSeed();
    j["frames"] = frames;
    j["gameSeconds"] = engine.GetTime().time;
    j["realSeconds"] = realSeconds;
    LevelHub* hub = LevelHub::Instance();
    if (hub != nullptr && hub->levelLogic) {
        const LevelGameState& s = hub->State();
        j["mode"] = GameModeName(s.gameMode);
        j["gameStarted"] = s.gameStarted;
        j["gameTime"] = s.gameTime;
        SimCombatSummary::Add(j);
        SimSoundSummary::Add(j);
        const ConstructedStructures& c = s.constructed;
        j["constructed"] = {{"roots", c.roots},
                            {"protectors", c.protectors},
                            {"purifiers", c.purifiers},
                            {"nutrients", c.nutrients},
                            {"water", c.water},
                            {"barracks", c.barracks},
                            {"darkBarracks", c.darkBarracks},
                            {"darkProtectors", c.darkProtectors},
                            {"seeders", c.seeders},
                            {"altars", c.altars}};
        const UnlockedStructures& u = s.unlockedStructures;
        j["unlockedStructures"] = {{"roots", u.roots},
                                   {"nutrientsExtractor", u.nutrientsExtractor},
                                   {"waterExtractor", u.waterExtractor},
                                   {"barracks", u.barracks},
                                   {"seeders", u.seeders},
                                   {"protector", u.protector}};
        CanvasLogic* canvas = UILogic::CurrentCanvas();
        bool won = canvas != nullptr && canvas->victoryPanel && canvas->victoryPanel->shown;
        bool lost = canvas != nullptr && canvas->defeatPanel && canvas->defeatPanel->shown;
        j["outcome"] = won ? "victory" : (lost ? "defeat" : "none");
        j["structuresLost"] = s.endStats.structuresLosts;
        j["tutorialStep"] = s.tutorial.GetStep(s.gameMode);
        int warnings = 0;
        UILogic* ui = UILogic::Current();
        for (const Ref<CanvasLogic>& c : {ui->mobileCanvas, ui->pcCanvas}) {
            if (c && c->warningPanel) {
                warnings += c->warningPanel->warningsShown;
            }
        }
        j["warningsShown"] = warnings;
        j["alertsShown"] = ui->alertsShown;
        if (hub->resourceLogic) {
            j["resources"] = ResourcesSummary();
        }
        if (hub->tileLogic) {
            j["pendingBuilds"] = hub->tileLogic->delayBuild.list.size();
        }
        if (options.script) {
            j["script"] = script.Summary();
        }
        watch.Add(j);
        if (options.ai) {
            SimAutoPlayer::Add(j);
        }
        // A save that failed to write counts as none, even with an older one still on disk.
        j["saved"] = !s.autosaveFailing && SaveData::IsLevelSaved();
        if (s.autosaveFailing) {
            j["saveError"] = s.saveError;
        }
        if (hub->tileLogic && hub->tileLogic->HasGrid()) {
            j["map"] = MapSummary();
        }
    }
    return j.dump(2);
}

} // namespace sw
