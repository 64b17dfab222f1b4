#include "SimLevel.h"

#include "MapPicture.h"
#include "SimAutoPlayer.h"
#include "SimCombatSummary.h"
#include "SimScriptViaUi.h"
#include "SimSoundSummary.h"
#include "SimTutorialReader.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelContent.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/social/SocialService.h"
#include "platform/system/Application.h"
#include "platform/system/JsonReader.h"
#include "resources/ResourceLogic.h"
#include "scene/GameStartup.h"
#include "social/PlayerSocialService.h"
#include "social/SocialManager.h"
#include "ui/CanvasLogic.h"
#include "ui/DefeatPanel.h"
#include "ui/FirstMenuPanel.h"
#include "ui/GameModePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/UILogic.h"
#include "ui/VictoryPanel.h"
#include "ui/WarningPanel.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace sw {

namespace {

// The runner's own frames: the headless device on its virtual clock.
class HeadlessFrames : public FrameDriver {
public:
    HeadlessFrames(float fps, AudioDevice* speaker) : device(fps) {
        device.SetKeepDrawList(false);
        device.SetSpeaker(speaker);
    }
    Device& GetDevice() override { return device; }
    bool Step() override {
        Engine::Get().Frame(device.FrameSeconds());
        return true;
    }

private:
    HeadlessDevice device;
};

// Where a tap on a tile lands: the screen point of its centre through the camera of this frame.
bool TilePoint(int x, int y, Vec2& point, std::string& why) {
    LevelHub* hub = LevelHub::Instance();
    TileLogic* grid = hub != nullptr ? hub->tileLogic.Get() : nullptr;
    if (grid == nullptr || !grid->HasGrid()) {
        why = "the map is not placed yet";
        return false;
    }
    const Tile* tile = grid->GetTile(x, y);
    Camera* cam = Camera::Main();
    if (tile == nullptr || cam == nullptr) {
        why = tile == nullptr ? "there is no tile (" + std::to_string(x) + ", " + std::to_string(y) + ")"
                              : "there is no camera";
        return false;
    }
    Vec3 s = cam->WorldToScreenPoint(tile->gameObject()->Position());
    point = {s.x, static_cast<float>(Screen::Height()) - s.y};
    if (point.x < 0 || point.y < 0 || point.x >= static_cast<float>(Screen::Width()) ||
        point.y >= static_cast<float>(Screen::Height())) {
        why = "tile (" + std::to_string(x) + ", " + std::to_string(y) + ") is off the screen";
        return false;
    }
    return true;
}

// The runner's --social: the player's answer to the question, or none for a service that never
// answers.
std::optional<SignInAnswer> ScriptedAnswer(const std::string& social) {
    if (social == "accept") {
        return SignInAnswer::SIGNED_IN;
    }
    if (social == "refuse") {
        return SignInAnswer::REFUSED;
    }
    if (social == "fail") {
        return SignInAnswer::FAILED;
    }
    return std::nullopt;
}

// Real seconds a run waits at most for a victory's report after the level ended.
constexpr float kSocialReportSeconds = 30;

} // namespace

SimLevel::SimLevel(const SimOptions& o, FrameDriver* d) : options(o), driver(d) {}

SimLevel::~SimLevel() {
    if (options.social) {
        SocialManager::UseService(nullptr);
    }
    // The engine must not keep a device that goes with this run.
    if (inputPlayer && Engine::Get().GetDevice() == inputPlayer.get()) {
        Engine::Get().SetDevice(driver != nullptr ? &driver->GetDevice() : nullptr);
    }
    if (ownDriver && Engine::Get().GetDevice() == &ownDriver->GetDevice()) {
        Engine::Get().SetDevice(nullptr);
    }
}

double SimLevel::RunClock() const {
    LevelHub* hub = Engine::Get().FindObjectOfType<LevelHub>();
    if ((options.play || options.resume) && hub != nullptr && hub->levelLogic) {
        return hub->State().gameTime - startGameTime;
    }
    return Engine::Get().GetTime().time;
}

bool SimLevel::Step() {
    if (stopped || !driver->Step()) {
        stopped = true;
        return false;
    }
    driver->AfterFrame(RunClock());
    if (afterFrame) {
        afterFrame();
    }
    return true;
}

bool SimLevel::StepUntil(bool (*done)(), long long maxFrames) {
    for (long long i = 0; i < maxFrames; ++i) {
        if (done()) {
            return true;
        }
        if (!Step()) {
            return false;
        }
    }
    return done();
}

bool SimLevel::WaitForLevel() {
    return StepUntil([] { return Engine::Get().FindObjectOfType<LevelHub>() != nullptr; },
                     static_cast<long long>(options.fps * 60));
}

bool SimLevel::PlayFromMenu() {
    // The menu opens once the map behind it is shown; then the player picks the mode it was made
    // for. Locks do not apply to the runner.
    if (!WaitForMenu()) {
        error = "the main menu never opened";
        return false;
    }
    return GameStartup::PlayShownMode();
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
    return StepUntil(GameStartup::MenuUp, static_cast<long long>(options.fps * 600));
}

bool SimLevel::Run() {
    if (options.script && !script.Load(*options.script)) {
        error = script.Error();
        badInput = true;
        return false;
    }
    if (!driver) {
        ownDriver = std::make_unique<HeadlessFrames>(options.fps, speaker);
        driver = ownDriver.get();
        Screen::SetSize(options.screenWidth, options.screenHeight);
        Screen::SetSafeArea(
            {0, 0, static_cast<float>(options.screenWidth), static_cast<float>(options.screenHeight)});
    }
    if (options.input &&
        (!input.Load(*options.input) || !input.CheckScreen(Screen::Width(), Screen::Height()))) {
        error = input.Error();
        badInput = true;
        return false;
    }
    if (options.touch) {
        // A touch screen: the game chooses its touch interface and expects no mouse.
        Application::SetPrefersTouchInterface(true);
        Application::SetFinePointer(false);
    }
    Device* device = &driver->GetDevice();
    if (options.input || options.scriptViaUi) {
        inputPlayer = std::make_unique<InputScriptPlayer>(*device, input, options.touch, TilePoint);
        device = inputPlayer.get();
    }
    if (options.scriptViaUi) {
        viaUi = std::make_unique<SimScriptViaUi>(script, *inputPlayer, options.touch);
    }
    Engine& engine = Engine::Get();
    engine.SetDevice(device);
    if (options.social) {
        SocialManager::UseService(*options.social == "ask"
                                      ? PlayerSocialService::Factory()
                                      : PlayerSocialService::Factory(ScriptedAnswer(*options.social)));
    }
    if (!GameStartup::Begin(options.splash ? GameStartup::First::SPLASH : GameStartup::First::LEVEL, error)) {
        return false;
    }
    if (options.splash && !WaitForLevel()) {
        if (stopped) {
            return true; // the window closed during the splash
        }
        error = "the level never loaded after the splash";
        return false;
    }
    if (options.mode) {
        Hub()->levelLogic->startMode = GameModeFromName(*options.mode);
    }
    Hub()->levelLogic->developerMode = options.developer;
    if (options.script || options.input) {
        // The first frame picks the level's mode, and with it the map the scripts must fit.
        if (!Step()) {
            return true;
        }
        Int2 size = Hub()->State().tileSize;
        if (options.script && !script.CheckMap(size.x, size.y)) {
            error = script.Error();
        } else if (options.input && !input.CheckMap(size.x, size.y)) {
            error = input.Error();
        }
        if (!error.empty()) {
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
        return stopped;
    }
    if (options.resume && !ContinueSaved()) {
        return stopped;
    }
    if (options.ai) {
        SimAutoPlayer::Start(options);
    }
    frames = static_cast<long long>(engine.GetTime().frameCount);
    const LevelGameState& state = Hub()->State();
    // A continued level counts its seconds from where it was saved.
    startGameTime = options.resume ? state.gameTime : 0.f;
    int maxFrames = options.frames ? *options.frames : -1;
    float seconds = options.seconds ? *options.seconds : (options.frames || options.untilQuit ? -1.f : 1.f);
    bool bounded = maxFrames >= 0 || seconds >= 0;
    // With --play the seconds count the level's game clock; a paused game makes none, so the run
    // never lasts more than four times as many frames.
    long long cap = seconds >= 0 ? static_cast<long long>(seconds * options.fps * 4) + 1000 : 0;
    long long ran = 0;
    while (!stopped) {
        if (maxFrames >= 0 && ran >= maxFrames) {
            break;
        }
        // The game clock stands still once the level has ended; an input file with taps still to
        // come plays on through the end panels.
        if (bounded && LevelEnded() && !(inputPlayer && inputPlayer->Pending() > 0)) {
            break;
        }
        if (seconds >= 0 && (RunClock() + 1e-6 >= seconds || ran >= cap)) {
            break;
        }
        if (state.gameStarted) {
            if (!startSeen) {
                // Tests that drive a real window wait for this line before they touch it.
                Log::Info("Run: the level started");
                startSeen = true;
            }
            if (options.unlocked && !unlocked) {
                SimAutoPlayer::OpenLesson();
                unlocked = true;
            }
            if (viaUi) {
                viaUi->Step(state.gameTime);
            } else {
                script.RunDue(state.gameTime);
            }
        }
        // The automatic player reads the lessons' dialogs and closes them; so does a run that no
        // input file and no player drives (the headless runner, a scripted window). A plan played
        // through the interface taps them itself.
        if (options.ai || (!options.input && !viaUi && (ownDriver || options.script))) {
            SimTutorialReader::Step();
        }
        if (!Step()) {
            break;
        }
        if (startSeen && !scriptBuiltSeen && !script.Empty() && script.Finished() && Hub()->tileLogic &&
            Hub()->tileLogic->delayBuild.list.empty()) {
            // A window test waits for this line before it closes the window on what the plan built.
            Log::Info("Run: the plan is played and built");
            scriptBuiltSeen = true;
        }
        if (pointerSeen && options.logView) {
            LogView();
        }
        if (startSeen && !pointerSeen) {
            // The level's introduction covers the map for a moment after the start; a window test
            // waits for this line after closing it, before its clicks and drags.
            UILogic* ui = UILogic::Current();
            UILogic::Permissions may = ui != nullptr ? ui->CameraPermissions() : UILogic::Permissions{};
            if (may.press && may.move) {
                Log::Info("Run: the map takes the pointer");
                pointerSeen = true;
            }
        }
        watch.Sample();
        ++ran;
    }
    FinishSocialReport();
    driver->Finish(RunClock());
    if (stopped) {
        // The window was closed.
        SaveData::SaveAtClose();
    }
    frames = static_cast<long long>(engine.GetTime().frameCount);
    return WriteMapPicture();
}

void SimLevel::FinishSocialReport() {
    // A victory reports to the social service as its panel's reveal ends, in real time while the
    // game stands still: with a service to report to, the run lets that happen.
    CanvasLogic* canvas = UILogic::CurrentCanvas();
    LevelHub* hub = LevelHub::Instance();
    auto* social = hub != nullptr ? dynamic_cast<SocialManager*>(hub->socialManager.Get()) : nullptr;
    if (social == nullptr || social->Service() == nullptr || canvas == nullptr || !canvas->victoryPanel ||
        !canvas->victoryPanel->shown) {
        return;
    }
    long long cap = static_cast<long long>(options.fps * kSocialReportSeconds);
    for (long long i = 0; i < cap && !stopped; ++i) {
        if (social->victoriesReported > 0 && !social->SigningIn() &&
            social->Service()->PendingAnswers() == 0) {
            return;
        }
        if (!Step()) {
            return;
        }
    }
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
    // The tiles the first lessons point at, and what stands on them now.
    nlohmann::ordered_json lessons = nlohmann::ordered_json::object();
    for (auto [name, tile] : {std::pair{"tutorialRoot", &grid.tutorialRoot},
                              {"tutorialWater", &grid.tutorialWater},
                              {"tutorialRoot2", &grid.tutorialRoot2},
                              {"tutorialNutrients", &grid.tutorialNutrients}}) {
        if (const Tile* t = tile->Get()) {
            lessons[name] = {{"at", pos(t)},
                             {"type", TileTypeName(t->type)},
                             {"shown", t->gameObject()->ActiveInHierarchy()}};
        }
    }
    m["lessons"] = lessons;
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
        if (auto* social = dynamic_cast<SocialManager*>(hub->socialManager.Get())) {
            j["social"] = {{"signedIn", social->SignedIn()},
                           {"achievementsReported", social->achievementsReported},
                           {"scoresReported", social->scoresReported}};
        }
        // The panels a player would see now, by name.
        if (UILogic* ui = UILogic::Current()) {
            j["ui"] = ui->ShownPanels();
        }
        j["structuresLost"] = s.endStats.structuresLosts;
        j["tutorialStep"] = s.tutorial.GetStep(s.gameMode);
        if (UILogic* ui = UILogic::Current()) {
            int warnings = 0;
            for (const Ref<CanvasLogic>& c : {ui->mobileCanvas, ui->pcCanvas}) {
                if (c && c->warningPanel) {
                    warnings += c->warningPanel->warningsShown;
                }
            }
            j["warningsShown"] = warnings;
            j["alertsShown"] = ui->alertsShown;
        }
        if (hub->resourceLogic) {
            j["resources"] = ResourcesSummary();
        }
        if (hub->tileLogic) {
            j["pendingBuilds"] = hub->tileLogic->delayBuild.list.size();
        }
        if (options.script) {
            j["script"] = script.Summary();
            if (viaUi) {
                j["script"]["gestures"] = viaUi->Gestures();
            }
        }
        if (options.input) {
            j["input"] = InputSummary();
        }
        j["camera"] = CameraSummary();
        watch.Add(j);
        if (options.ai) {
            SimAutoPlayer::Add(j);
        }
        // A save that failed to write counts as none, even with an older one still on disk; one still
        // being written counts once it is switched in.
        SaveData::FinishSaving();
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

void SimLevel::LogView() {
    UILogic* ui = UILogic::Current();
    const LevelCameraLogic* cam = ui != nullptr ? ui->cameraLogic.Get() : nullptr;
    if (cam == nullptr) {
        return;
    }
    // Told at each quarter of a world unit it moved or zoomed, and at each change of speed (0
    // while paused), so that a test can wait for what its keys did.
    float speed = Engine::Get().GetTime().timeScale;
    Vec2 p = cam->CurrentPosition();
    float size = cam->CurrentZoom();
    ViewLogged& v = viewLogged;
    if (!v.any || std::abs(p.x - v.x) >= 0.25f || std::abs(p.y - v.y) >= 0.25f ||
        std::abs(size - v.size) >= 0.25f) {
        v.any = true;
        v.x = p.x;
        v.y = p.y;
        v.size = size;
        std::ostringstream line;
        line << "Run: view x " << p.x << " y " << p.y << " size " << size;
        Log::Info(line.str());
    }
    if (speed != v.speed) {
        v.speed = speed;
        std::ostringstream line;
        line << "Run: speed " << speed;
        Log::Info(line.str());
    }
    if (!v.ended && LevelEnded()) {
        v.ended = true;
        Log::Info("Run: the level ended");
    }
}

nlohmann::ordered_json SimLevel::CameraSummary() const {
    nlohmann::ordered_json c;
    c["screen"] = {Screen::Width(), Screen::Height()};
    UILogic* ui = UILogic::Current();
    const LevelCameraLogic* cam = ui != nullptr ? ui->cameraLogic.Get() : nullptr;
    if (cam == nullptr) {
        return c;
    }
    Vec2 p = cam->CurrentPosition();
    c["position"] = {p.x, p.y};
    c["size"] = cam->CurrentZoom();
    c["zoomClose"] = cam->zoomClose;
    c["zoomFar"] = cam->zoomFar;
    c["tilePresses"] = cam->tilePresses;
    const Tile* last = cam->lastPressedTile.Get();
    c["lastPressedTile"] =
        last != nullptr ? nlohmann::ordered_json{last->posX, last->posY} : nlohmann::ordered_json();
    return c;
}

nlohmann::ordered_json SimLevel::InputSummary() const {
    nlohmann::ordered_json in;
    int done = 0;
    nlohmann::ordered_json refused = nlohmann::ordered_json::array();
    if (inputPlayer) {
        for (const InputScriptPlayer::Outcome& o : inputPlayer->Outcomes()) {
            if (o.queued) {
                continue; // the script's, played through the interface
            }
            done += o.done ? 1 : 0;
            if (!o.refused.empty()) {
                refused.push_back({{"line", o.event->line},
                                   {"event", o.event->text},
                                   {"clock", o.clock},
                                   {"reason", o.refused}});
            }
        }
    }
    in["done"] = done;
    in["pending"] = inputPlayer ? inputPlayer->Pending() : static_cast<int>(input.Events().size());
    in["refused"] = refused;
    return in;
}

} // namespace sw
