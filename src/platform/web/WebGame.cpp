// The game in the browser: the desktop game's device and start-up, with the frame handed to the
// browser's loop. The page publishes what its tests read: the screen, the camera, the level, and
// where a tile lies on the canvas.
#include "camera/LevelCameraLogic.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SaveData.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/draw/Camera.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/web/WebPlatform.h"
#include "presentation/sound/SoundManager.h"
#include "scene/GameStartup.h"
#include "social/AchievementsPanel.h"
#include "social/PlayerSocialService.h"
#include "social/SocialManager.h"
#include "social/SocialQuestionPanel.h"
#include "ui/CanvasLogic.h"
#include "ui/MainMenuPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

sw::SdlDevice* gDevice = nullptr;
bool gFailed = false;
// A direct start waits for the menu over the map, then plays.
bool gPlay = false;

// The device reads the safe area from SAGEWOOD_SAFE_AREA ("left,top,right,bottom" in pixels).
void ShareSafeArea() {
    sw::WebPlatform::Insets in = sw::WebPlatform::SafeAreaInsets();
    std::string value = std::to_string(std::lround(in.left)) + "," + std::to_string(std::lround(in.top)) +
                        "," + std::to_string(std::lround(in.right)) + "," +
                        std::to_string(std::lround(in.bottom));
    setenv("SAGEWOOD_SAFE_AREA", value.c_str(), 1);
}

bool Start() {
    using namespace sw;
    WebPlatform::UsePackedArtAndFonts();
    ShareSafeArea();
    gDevice = new SdlDevice();
    SdlDevice::Options window;
    WebPlatform::CanvasSize(window.width, window.height);
    if (!gDevice->Open(window)) {
        return false;
    }
    Engine::Get().SetDevice(gDevice);
    // As the window's command line does: `?play` starts the level directly and plays the mode of its
    // map (`mode=NAME` picks it, `seed=N` fixes the map); without it the splash comes first.
    std::optional<std::string> mode = WebPlatform::QueryParameter("mode");
    std::optional<std::string> seed = WebPlatform::QueryParameter("seed");
    gPlay = WebPlatform::QueryParameter("play").has_value();
    if (seed) {
        Random::Seed(std::strtoull(seed->c_str(), nullptr, 10));
    }
    std::string error;
    bool direct = gPlay || mode.has_value();
    // The player's page keeps achievements and scores in the browser's storage when the player
    // agrees; a level started directly (the page's tests) has no service.
    if (!direct) {
        SocialManager::UseService(PlayerSocialService::Factory());
    }
    if (!GameStartup::Begin(direct ? GameStartup::First::LEVEL : GameStartup::First::SPLASH, error)) {
        Log::Error(error);
        return false;
    }
    if (mode && GameModeFromName(*mode)) {
        Hub()->levelLogic->startMode = GameModeFromName(*mode);
    }
    return true;
}

// Canvas pixels from the top left of a world point.
nlohmann::json OnCanvas(const sw::Camera& cam, sw::Vec3 world) {
    sw::Vec3 s = cam.WorldToScreenPoint(world);
    return {{"x", s.x}, {"y", static_cast<float>(sw::Screen::Height()) - s.y}};
}

nlohmann::json LevelState() {
    using namespace sw;
    nlohmann::json level;
    LevelHub* hub = LevelHub::Instance();
    UILogic* ui = hub != nullptr ? UILogic::Current() : nullptr;
    if (hub == nullptr || ui == nullptr || !hub->levelLogic) {
        return nullptr;
    }
    const LevelGameState& s = hub->State();
    level["mode"] = GameModeName(s.gameMode);
    level["gameStarted"] = s.gameStarted;
    level["gameTime"] = s.gameTime;
    level["speedUp"] = s.speedUp;
    CanvasLogic* canvas = ui->canvas.Get();
    level["menuUp"] = canvas != nullptr && canvas->mainMenuPanel && canvas->mainMenuPanel->IsUp();
    level["buildMenuOpen"] = ui->IsBuildMenuOpen();
    // The local social service: whether the player agreed, and whether the question waits.
    auto* social = dynamic_cast<SocialManager*>(hub->socialManager.Get());
    level["social"] = {{"signedIn", social != nullptr && social->SignedIn()},
                       {"questionUp", canvas != nullptr && canvas->socialQuestionPanel &&
                                          canvas->socialQuestionPanel->IsUp()},
                       {"achievementsUp",
                        canvas != nullptr && canvas->achievementsPanel && canvas->achievementsPanel->IsUp()}};
    // The level's introduction, and where its button is once it rests, for a finger to close it.
    const TutorialPanel* tutorial = canvas != nullptr ? canvas->tutorialPanel.Get() : nullptr;
    level["introUp"] = tutorial != nullptr && tutorial->IntroUp();
    if (const Button* b = tutorial != nullptr ? tutorial->ShownDialogButton() : nullptr) {
        Rect r = b->gameObject()->GetComponent<RectTransform>()->ScreenRect();
        level["dialogButton"] = {{"x", r.x + r.width / 2},
                                 {"y", static_cast<float>(Screen::Height()) - (r.y + r.height / 2)}};
    }
    const LevelCameraLogic* cam = ui->cameraLogic.Get();
    const Camera* camera = cam != nullptr ? cam->gameObject()->GetComponent<Camera>() : nullptr;
    if (camera == nullptr) {
        return level;
    }
    Vec2 p = cam->CurrentPosition();
    const Tile* last = cam->lastPressedTile.Get();
    level["camera"] = {
        {"x", p.x},
        {"y", p.y},
        {"size", cam->CurrentZoom()},
        {"zoomFar", cam->zoomFar},
        {"moving", cam->IsMoving() || cam->IsZooming()},
        {"tilePresses", cam->tilePresses},
        {"lastPressedTile", last != nullptr ? nlohmann::json{last->posX, last->posY} : nullptr}};
    // The shown tiles a test may tap: the centre of the map, the player's tree, and a tile beside
    // the tree that opens the build menu.
    const TileLogic* grid = hub->tileLogic.Get();
    if (grid != nullptr && grid->HasGrid()) {
        nlohmann::json tiles = nlohmann::json::object();
        const Tile* sage = grid->sageTile.Get();
        const Tile* selectable = nullptr;
        for (int d = 0; sage != nullptr && selectable == nullptr && d < 4; ++d) {
            const Tile* t = grid->GetTile(sage->posX + (d == 0) - (d == 1), sage->posY + (d == 2) - (d == 3));
            if (t != nullptr && t->gameObject()->ActiveInHierarchy() && t->CanSelect()) {
                selectable = t;
            }
        }
        const Tile* centre = grid->centerTile.Get();
        for (auto [name, tile] :
             {std::pair{"centre", centre}, std::pair{"sage", sage}, std::pair{"selectable", selectable}}) {
            if (tile != nullptr && tile->gameObject()->ActiveInHierarchy()) {
                nlohmann::json t = OnCanvas(*camera, tile->gameObject()->Position());
                t["tile"] = {tile->posX, tile->posY};
                tiles[name] = t;
            }
        }
        level["tiles"] = tiles;
    }
    return level;
}

void Publish() {
    using namespace sw;
    Engine& engine = Engine::Get();
    nlohmann::json state;
    state["frames"] = engine.GetTime().frameCount;
    state["time"] = engine.GetTime().unscaledTime;
    state["platform"] = Application::IsWeb() ? "web" : "other";
    state["touchInterface"] = Application::PrefersTouchInterface();
    state["finePointer"] = Application::HasFinePointer();
    state["language"] = Application::SystemLanguage();
    state["renderer"] = gDevice->RendererName();
    state["screen"] = {{"width", Screen::Width()}, {"height", Screen::Height()}, {"dpi", Screen::Dpi()}};
    Screen::SafeArea safe = Screen::GetSafeArea();
    state["safeArea"] = {{"x", safe.x}, {"y", safe.y}, {"width", safe.width}, {"height", safe.height}};
    state["scene"] = engine.Scenes().ActiveSceneName();
    state["level"] = LevelState();
    if (SoundManager* sound = SoundManager::Instance()) {
        state["sound"] = {{"effectsStarted", sound->EffectsStarted()}, {"silent", gDevice->AudioIsSilent()}};
        const BaseAudioElement* asked = sound->musicAudioElement;
        const AudioSource* player = sound->musicAudioSource.Get();
        state["sound"]["music"] = {{"asked", asked != nullptr ? nlohmann::json(asked->name) : nullptr},
                                   {"playing", player != nullptr && player->IsPlaying()},
                                   {"waitingForClip", player != nullptr && player->WaitingForClip()}};
    }
    WebPlatform::Publish("game", state.dump());
}

void Frame(double seconds) {
    if (gFailed) {
        return;
    }
    if (gDevice == nullptr && !Start()) {
        gFailed = true;
        sw::WebPlatform::Publish("game", R"({"error":"the game could not start"})");
        sw::WebPlatform::ShowError("this browser gave the game no canvas to draw on");
        return;
    }
    ShareSafeArea();
    if (gDevice->RendererName() == "software") {
        // Without WebGL: one canvas pixel per window point, as SDL's software framebuffer has.
        int w = 0, h = 0;
        gDevice->WindowSize(w, h);
        sw::WebPlatform::SetCanvasPixels(w, h);
    }
    // A touch the browser cancelled arrives from SDL as lifted: it is marked before the frame
    // reads it, so that it never counts as a tap.
    gDevice->CancelFingers(sw::WebPlatform::TakeCancelledTouches());
    sw::Engine::Get().Frame(seconds);
    if (gPlay && sw::GameStartup::PlayShownMode()) {
        gPlay = false;
    }
    Publish();
}

} // namespace

extern "C" {
// How many characters of a text shown in a language the fonts packed with the page cannot draw.
EMSCRIPTEN_KEEPALIVE int sw_web_missing_glyphs(const char* text, const char* language) {
    return gDevice != nullptr ? gDevice->Fonts().MissingGlyphs(text, language) : -1;
}
// The centre of the shown interface element of that name, in canvas pixels from the top left, as
// "X,Y"; empty when none is on screen. What `tap-ui NAME` taps in the runner.
EMSCRIPTEN_KEEPALIVE const char* sw_web_ui_point(const char* name) {
    static std::string answer;
    sw::Vec2 point;
    std::string why;
    answer = sw::InputScriptPlayer::InterfacePoint(name, point, why)
                 ? std::to_string(point.x) + "," + std::to_string(point.y)
                 : std::string();
    return answer.c_str();
}
}

int main() {
    sw::WebPlatform::Init();
    // A page put away or closed keeps the level in play, as a closed window does.
    sw::WebPlatform::OnPageHidden([] {
        if (gDevice != nullptr && sw::LevelHub::Instance() != nullptr) {
            sw::SaveData::SaveAtClose();
        }
    });
    // The CJK fonts come after the first frame, unless the browser reads a language that needs them.
    const std::string language = sw::Application::SystemLanguage();
    for (const char* cjk : {"zh", "ja", "ko"}) {
        if (language.rfind(cjk, 0) == 0) {
            sw::WebPlatform::NeedBeforeFirstFrame("/fonts/NotoSansCJK-Regular.ttc");
        }
    }
    sw::Random::SeedFromClock();
    sw::WebPlatform::RunFrames(Frame);
    return 0;
}
