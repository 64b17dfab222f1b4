#pragma once

#include "persistence/SaveData.h"
#include "platform/base/Random.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "platform/ui/TextRuns.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace sw::test {

// Runs the engine's 30 fps frames until `until` holds, at most `maxFrames` of them; whether it held.
inline bool StepFramesUntil(const std::function<bool()>& until, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (until()) {
            return true;
        }
        Engine::Get().Frame(1.0 / 30);
    }
    return until();
}

// Runs the engine's 30 fps frames for so many seconds.
inline void StepFrameSeconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
        Engine::Get().Frame(1.0 / 30);
    }
}

// A screen size a sheet is drawn at.
struct SheetScreen {
    int width;
    int height;
};

// The real window, hidden, over a data folder of the test's own: the level scene runs frames
// without drawing (so the screen keeps the window's size) and draws only the pictures it saves.
class WindowSheet : public ::testing::TestWithParam<SheetScreen> {
protected:
    explicit WindowSheet(std::string name) : name(std::move(name)) {}

    void SetUp() override {
        scratch.emplace(name);
        folder = scratch->Path();
        Application::SetDataFolder(folder.string());
        Prefs::Reload();
        Random::Seed(1);
    }
    void TearDown() override {
        SaveData::ClearSavedGame();
        Engine::Get().Reset();
        Engine::Get().SetDevice(nullptr);
        device.Close();
        TextRuns::SetInterfaceLanguage("en");
        scratch.reset();
    }
    // The window at the parameter's size; false when it cannot open.
    bool Open() {
        SdlDevice::Options o;
        o.width = GetParam().width;
        o.height = GetParam().height;
        o.hidden = true;
        o.audio = false;
        return device.Open(o);
    }
    bool Step(const std::function<bool()>& until, int maxFrames) { return StepFramesUntil(until, maxFrames); }
    void StepSeconds(float seconds) { StepFrameSeconds(seconds); }

    SdlDevice device;
    std::string name;
    std::optional<ScratchFolder> scratch;
    std::filesystem::path folder;
};

inline std::string SheetScreenName(const ::testing::TestParamInfo<SheetScreen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

} // namespace sw::test
