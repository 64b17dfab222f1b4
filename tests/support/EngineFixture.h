#pragma once

#include "platform/base/Log.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace sw::test {

// A clean engine with the headless device at 30 frames per second.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::ClearCaptured();
        Engine::Get().Reset();
        Engine::Get().SetDevice(&device);
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetDevice(nullptr);
    }

    HeadlessDevice device{30};
};

} // namespace sw::test
