// Whole frames of the demo scene drawn by the SDL device off screen (SDL_VIDEODRIVER=offscreen
// unless a display is given), with the accelerated and with the software renderer.
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/demo/DemoScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace sw;

void BM_DemoFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetEchoToStderr(false);
    SdlDevice device;
    SdlDevice::Options o;
    o.width = static_cast<int>(state.range(0));
    o.height = o.width * 9 / 16;
    o.hidden = true;
    o.audio = false;
    o.software = state.range(1) != 0;
    if (!device.Open(o)) {
        state.SkipWithError("no window");
        return;
    }
    Engine& engine = Engine::Get();
    engine.Reset();
    engine.SetDevice(&device);
    DemoScene::Build("");
    for (int i = 0; i < 10; ++i) {
        engine.Frame(1.0 / 60); // textures and text are made in the first frames
    }
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
    }
    state.SetLabel(device.RendererName());
    state.counters["quads"] = device.Draw().LastStats().quads;
    state.counters["calls"] = device.Draw().LastStats().geometryCalls;
    engine.Reset();
    engine.SetDevice(nullptr);
}
BENCHMARK(BM_DemoFrame)->Args({1280, 0})->Args({2560, 0})->Args({1280, 1})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
