// The game in the browser: the desktop game's device and scene, with the frame handed to the
// browser's loop. Until the level exists it opens the demo scene.
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/demo/DemoPanel.h"
#include "platform/sdl/demo/DemoScene.h"
#include "platform/system/Application.h"
#include "platform/system/JsonReader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextRuns.h"
#include "platform/web/WebPlatform.h"
#include "presentation/sound/ConfigAudio.h"
#include "presentation/sound/SoundManager.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

sw::SdlDevice* gDevice = nullptr;
bool gFailed = false;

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
    // The page packs the art rasterised at build time and the fonts cut to the game's texts.
    setenv("SAGEWOOD_ART", "/art", 0);
    setenv("SAGEWOOD_FONT_SANS", "/fonts/NotoSans-Regular.ttf", 0);
    setenv("SAGEWOOD_FONT_SANS_BOLD", "/fonts/NotoSans-Bold.ttf", 0);
    setenv("SAGEWOOD_FONT_CJK", "/fonts/NotoSansCJK-Regular.ttc", 0);
    setenv("SAGEWOOD_FONT_CJK_BOLD", "/fonts/NotoSansCJK-Bold.ttc", 0);
    ShareSafeArea();
    gDevice = new SdlDevice();
    SdlDevice::Options window;
    WebPlatform::CanvasSize(window.width, window.height);
    if (!gDevice->Open(window)) {
        return false;
    }
    Engine& engine = Engine::Get();
    engine.SetDevice(gDevice);
    DemoScene::Register();
    engine.Scenes().LoadScene(DemoScene::kName);
    return true;
}

// The demo's line in each language: where it is on the screen (pixels from the top left) and how
// many of its characters the fonts packed with the page cannot draw.
nlohmann::json LanguageLines() {
    using namespace sw;
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 0; i < DemoScene::kLanguageCount; ++i) {
        GameObject* g = Engine::Get().Find(DemoScene::LanguageObjectName(i));
        auto* rt = g != nullptr ? g->GetComponent<RectTransform>() : nullptr;
        auto* label = g != nullptr ? g->GetComponent<TextLabel>() : nullptr;
        if (rt == nullptr || label == nullptr) {
            continue;
        }
        int missing = 0;
        for (const TextRun& run : TextRuns::Split(label->text, label->language)) {
            TTF_Font* font = gDevice->Fonts().Get(run.face, 24, false);
            for (size_t pos = run.begin; pos < run.end;) {
                uint32_t cp = TextRuns::Next(label->text, pos);
                if (font == nullptr || TTF_GlyphIsProvided32(font, cp) == 0) {
                    ++missing;
                }
            }
        }
        Rect r = rt->ScreenRect();
        float top = static_cast<float>(Screen::Height()) - (r.y + r.height);
        lines.push_back({{"language", DemoScene::LanguageCode(i)},
                         {"text", label->text},
                         {"missingGlyphs", missing},
                         {"rect", {{"x", r.x}, {"y", top}, {"width", r.width}, {"height", r.height}}}});
    }
    return lines;
}

// The demo's button clicks as the game's buttons do, so that the page can tell a sound started.
// Its counts of effects started and whether the mixer has a device go to the page.
nlohmann::json DemoSound(int clicks) {
    using namespace sw;
    static int heard = 0;
    SoundManager* manager = SoundManager::Instance();
    if (manager == nullptr) {
        return nullptr;
    }
    if (clicks > heard) {
        heard = clicks;
        try {
            manager->PlaySound(&ConfigAudio::Shared().click);
        } catch (const ContentError& e) {
            Log::Error(e.what());
        }
    }
    return {{"effectsStarted", manager->EffectsStarted()}, {"silent", gDevice->AudioIsSilent()}};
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
    state["screen"] = {{"width", Screen::Width()}, {"height", Screen::Height()}};
    Screen::SafeArea safe = Screen::GetSafeArea();
    state["safeArea"] = {{"x", safe.x}, {"y", safe.y}, {"width", safe.width}, {"height", safe.height}};
    float x = 0, y = 0;
    if (DemoScene::ButtonCentre(x, y)) {
        state["button"] = {{"x", x}, {"y", y}};
    }
    if (auto* panel = engine.FindObjectOfType<DemoPanel>()) {
        state["clicks"] = panel->Clicks();
        state["sound"] = DemoSound(panel->Clicks());
    }
    // Twice a second is enough for what moves only with the screen.
    static nlohmann::json lines;
    if (engine.GetTime().frameCount % 30 == 1) {
        lines = LanguageLines();
    }
    state["lines"] = lines;
    WebPlatform::Publish("game", state.dump());
}

void Frame(double seconds) {
    if (gFailed) {
        return;
    }
    if (gDevice == nullptr && !Start()) {
        gFailed = true;
        sw::WebPlatform::Publish("game", R"({"error":"the window could not be opened"})");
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
    sw::Engine::Get().Frame(seconds);
    Publish();
}

} // namespace

int main() {
    sw::WebPlatform::Init();
    sw::Random::SeedFromClock();
    sw::WebPlatform::RunFrames(Frame);
    return 0;
}
