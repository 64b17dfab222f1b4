// What one frame costs before any pixel is drawn, on a scene the size of a large level:
// collecting and sorting the draw list, hit testing the interface, ray casts into the map,
// particles and text layout.
#include "platform/base/Log.h"
#include "platform/draw/Camera.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIImage.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace sw;

// A grid of tiles with five sprite layers each and a collider, plus an interface of panels.
void BuildLevel(int side) {
    Log::SetEchoToStderr(false);
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count, so the scene starts afresh on each call instead of piling up in the one
    // engine.
    Engine::Get().Reset();
    GameObject* cam = GameObject::Create("cam");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            GameObject* tile = GameObject::Create("Tile");
            // A step in i goes half a unit right and a quarter up, a step in j half a unit left
            // and a quarter up, which fits the 1 by 0.5 diamonds together. Tile (3, 1) lands at
            // (1, 1).
            float x = (i - j) * 0.5f, y = (i + j) * 0.25f;
            tile->localPosition = {x, y, 0};
            tile->AddComponent<PolygonCollider2D>()->SetDiamond(1, 0.5f);
            // The order falls as y grows: y 0.25 gives 9998 and y 1 gives 9990. A tile's five
            // layers share one order, as do tiles with the same i + j, so the list holds many
            // ties.
            int order = 10000 - static_cast<int>(std::floor(10 * y));
            for (const char* layer : {"terrain", "resource", "root", "trunk", "structure"}) {
                GameObject* g = GameObject::Create(layer, tile);
                auto* s = g->AddComponent<SpriteRenderer>();
                s->sprite = std::string("tiles/") + layer;
                s->sortingOrder = order;
            }
        }
    }
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    for (int p = 0; p < 10; ++p) {
        GameObject* panel = GameObject::Create("panel", canvas);
        auto* rt = panel->AddComponent<RectTransform>();
        // Centres 40 apart and a width of 300 make the panels overlap, so one point can lie in
        // several of them.
        rt->anchoredPosition = {static_cast<float>(p * 40 - 200), 0};
        rt->sizeDelta = {300, 300};
        panel->AddComponent<UIImage>();
        for (int k = 0; k < 20; ++k) {
            GameObject* item = GameObject::Create("item", panel);
            auto* irt = item->AddComponent<RectTransform>();
            // Rows 12 apart and 10 high leave a gap of 2, so items of one panel do not overlap
            // each other.
            irt->anchoredPosition = {0, static_cast<float>(k * 12 - 120)};
            irt->sizeDelta = {200, 10};
            item->AddComponent<UIImage>();
        }
    }
}

// The scene is built before the timed loop, so only Build is measured, on a list that is reused
// from one iteration to the next.
void BM_DrawListBuild(benchmark::State& state) {
    BuildLevel(static_cast<int>(state.range(0)));
    DrawList list;
    for (auto _ : state) {
        list.Build();
        benchmark::DoNotOptimize(list.Items().size());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
    Engine::Get().Reset();
}
// The argument is the side of the grid: 20 makes 400 tiles with 2000 layer sprites, 40 makes 1600
// with 8000.
BENCHMARK(BM_DrawListBuild)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

// A mostly hidden map, as a level is before its roads reach far: a 60 x 60 grid of which only a
// 12 x 12 corner is shown. The hidden tiles should cost the build nothing.
void BM_DrawListBuildMostlyHidden(benchmark::State& state) {
    const int side = 60, shown = 12;
    BuildLevel(side);
    // Counts tiles only, skipping the camera and the canvas, and relies on the roots coming in the
    // order BuildLevel made them. Tile 125 is then i 2, j 5 and stays shown; tile 725 is i 12 and
    // is hidden. In all, 144 of 3600 stay active.
    int k = 0;
    for (GameObject* g : Engine::Get().RootObjects()) {
        if (g->name == "Tile") {
            int i = k / side, j = k % side;
            g->SetActive(i < shown && j < shown);
            ++k;
        }
    }
    DrawList list;
    for (auto _ : state) {
        list.Build();
        benchmark::DoNotOptimize(list.Items().size());
    }
    state.counters["items"] = static_cast<double>(list.Items().size());
    Engine::Get().Reset();
}
BENCHMARK(BM_DrawListBuildMostlyHidden)->Unit(benchmark::kMicrosecond);

// Tests one fixed point. BuildLevel makes the same 210 images (10 panels with 20 items each)
// whatever the side, so this benchmark takes no argument.
void BM_InterfaceHitTest(benchmark::State& state) {
    BuildLevel(20);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EventSystem::Raycast({640, 360}));
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_InterfaceHitTest)->Unit(benchmark::kMicrosecond);

void BM_TapRayIntoTheMap(benchmark::State& state) {
    BuildLevel(static_cast<int>(state.range(0)));
    Ray2D ray;
    // The point is close to tile (10, 10), whose centre is (0, 5), so it falls within the grid at
    // both sizes.
    ray.origin = {0.3f, 5.1f};
    ray.origin3 = {0.3f, 5.1f, -10};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics2D::GetRayIntersectionAll(ray).size());
    }
    Engine::Get().Reset();
}
BENCHMARK(BM_TapRayIntoTheMap)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_ParticlesSimulate(benchmark::State& state) {
    Engine::Get().Reset();
    GameObject* g = GameObject::Create("fx");
    auto* ps = g->AddComponent<ParticleSystem>();
    EmitterData d;
    d.loop = true;
    d.rate = 2000;
    d.maxParticles = static_cast<int>(state.range(0));
    d.lifetimeMin = d.lifetimeMax = 10;
    ps->SetData(d);
    ps->Play();
    // Two simulated seconds run before timing, so the loop does not start on an empty system. At
    // 2000 particles a second a cap of 500 is reached after a quarter of a second, and a lifetime
    // of 10 outlasts the warm-up.
    for (int i = 0; i < 120; ++i) {
        ps->Simulate(1 / 60.f);
    }
    for (auto _ : state) {
        ps->Simulate(1 / 60.f);
    }
    // Reports the particles really alive at the end, since the argument is only the upper limit.
    state.counters["particles"] = static_cast<double>(ps->ParticleCount());
    Engine::Get().Reset();
}
BENCHMARK(BM_ParticlesSimulate)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Stands in for real font metrics, so that the layout is timed without the cost of measuring
// glyphs and gives the same lines on each machine.
class Fixed : public TextMeasurer {
public:
    float Width(FontFace, const std::string& s, int px) override {
        // Counts bytes, not characters: at 32 px a Latin letter is 16 wide and a Chinese
        // character, three bytes in UTF-8, is 48.
        return static_cast<float>(s.size() * px) * 0.5f;
    }
    float LineHeight(int px) override { return 1.3f * static_cast<float>(px); }
};

void BM_TextLayout(benchmark::State& state) {
    Fixed m;
    // The English part can break at spaces while the Chinese part has none. At 16 a byte, a width
    // of 400 holds 25 bytes, so the text wraps over several lines.
    const std::string text =
        "Grow roots toward the deposits, then build extractors on them. 在矿藏上建造采集器，"
        "种子、水和养分就会源源不断。";
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextLayout::Lay(text, "zh", 32, 400, m).lines.size());
    }
}
BENCHMARK(BM_TextLayout)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
