// A page that runs the engine's frame loop in the browser with the headless device: no drawing,
// the whole pipeline (build, assets, storage, frame loop, page shell) without the window layer.
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Engine.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "platform/web/WebPlatform.h"

#include <nlohmann/json.hpp>

namespace {

sw::HeadlessDevice* gDevice = nullptr;
bool gStarted = false;

void Frame(double seconds) {
    using namespace sw;
    Engine& engine = Engine::Get();
    if (!gStarted) {
        gStarted = true;
        // Counts the page's starts in the stored preferences, kept across reloads.
        int starts = Prefs::GetInt("WebStarts") + 1;
        Prefs::SetInt("WebStarts", starts);
        Prefs::Save();
        Log::Info("headless page started (" + std::to_string(starts) + " starts)");
    }
    engine.Frame(seconds);
    nlohmann::json state;
    state["frames"] = engine.GetTime().frameCount;
    state["time"] = engine.GetTime().unscaledTime;
    state["starts"] = Prefs::GetInt("WebStarts");
    state["platform"] = Application::IsWeb() ? "web" : "other";
    state["touchInterface"] = Application::PrefersTouchInterface();
    state["finePointer"] = Application::HasFinePointer();
    state["language"] = Application::SystemLanguage();
    state["storageFlushes"] = WebPlatform::StorageFlushCount();
    WebPlatform::Publish("engine", state.dump());
}

} // namespace

int main() {
    using namespace sw;
    WebPlatform::Init();
    Random::SeedFromClock();
    gDevice = new HeadlessDevice(30);
    Engine::Get().SetDevice(gDevice);
    Engine::Get().GetTime().targetFrameRate = 30;
    WebPlatform::RunFrames(Frame);
    return 0;
}
