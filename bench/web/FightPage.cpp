// The browser's benchmark page: the fight of the frame benchmarks (FightStage.h) on the largest
// map, fully revealed and seen whole, drawn by the game's device into the page's canvas. The page's
// own frame timings (Module.sagewood.frameTimes) measure it; this page adds what each frame spent
// in the game step, the draw list, the renderer and the hand-over, and in keeping the stage up
// (not the game's work), under Module.sagewood.fightTimes. web/bench/frames.mjs reads them.
#include "FightStage.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/web/WebPlatform.h"
#include "scene/GameStartup.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

sw::SdlDevice* gDevice = nullptr;
sw::bench::FightStage gStage;
bool gReady = false;
bool gFailed = false;

// clang-format off
EM_JS(void, sw_js_fight_frame, (double keep, double step, double list, double draw, double present, int units), {
    var ns = Module.sagewood;
    var t = ns.fightTimes || (ns.fightTimes = {keep: [], step: [], list: [], draw: [], present: [], units: []});
    t.keep.push(keep); t.step.push(step); t.list.push(list); t.draw.push(draw); t.present.push(present);
    t.units.push(units);
    if (t.step.length > 20000) for (var k in t) t[k].splice(0, 10000);
});

EM_JS(void, sw_js_fight_ready, (int ok), {
    Module.sagewood.fightReady = ok !== 0;
});
// clang-format on

bool Start() {
    using namespace sw;
    WebPlatform::UsePackedArtAndFonts();
    gDevice = new SdlDevice();
    SdlDevice::Options window;
    WebPlatform::CanvasSize(window.width, window.height);
    if (!gDevice->Open(window)) {
        return false;
    }
    std::string error;
    try {
        // The content, as the game's start loads it; the stage loads the level scene itself.
        if (!GameStartup::Begin(GameStartup::First::LEVEL, error)) {
            Log::Error(error);
            return false;
        }
    } catch (...) {
        return false;
    }
    // Built and played into the fight without drawing.
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.SetDevice(nullptr);
    Random::Seed(5);
    if (!gStage.Build([&engine] { engine.Frame(1.0 / 30); }, true)) {
        return false;
    }
    bench::FightStage::ShowWholeMap();
    engine.SetDevice(gDevice);
    return true;
}

void Frame(double seconds) {
    if (gFailed) {
        return;
    }
    if (!gReady) {
        gReady = Start();
        gFailed = !gReady;
        sw_js_fight_ready(gReady ? 1 : 0);
        return;
    }
    double t0 = emscripten_get_now();
    gStage.Keep();
    double t1 = emscripten_get_now();
    sw::Engine::Get().Frame(seconds);
    double t2 = emscripten_get_now();
    const sw::SdlDevice::PresentTimes& p = gDevice->LastPresentTimes();
    double list = p.drawList * 1e3, draw = p.draw * 1e3, present = p.present * 1e3;
    sw_js_fight_frame(t1 - t0, t2 - t1 - list - draw - present, list, draw, present, gStage.Units());
}

} // namespace

int main() {
    sw::WebPlatform::Init();
    sw::Random::SeedFromClock();
    sw::WebPlatform::RunFrames(Frame);
    return 0;
}
