/*
 * Lets a level test draw real frames, in a window opened on request once the size is known.
 */
#pragma once

#include "support/LevelFixture.h"

#include "platform/scene/Engine.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/system/Application.h"

#include <gtest/gtest.h>

namespace sw::test {

// A level fixture drawn by the SDL device into a hidden window (SDL_VIDEODRIVER=offscreen).
class OffscreenLevelFixture : public LevelFixture {
protected:
    void OpenWindow(int width, int height, bool software = false) {
        o.width = width;
        o.height = height;
        o.hidden = true;
        o.audio = false;
        o.software = software;
        ASSERT_TRUE(sdl.Open(o));
        ASSERT_EQ(Screen::Width(), width);
        Engine::Get().SetDevice(&sdl);
    }
    void TearDown() override {
        // The engine lets go of its scenes and of the pointer to sdl before the window closes. The
        // screen size is then put back for later tests.
        Engine::Get().Reset();
        Engine::Get().SetDevice(nullptr);
        sdl.Close();
        Screen::SetSize(1280, 720);
        LevelFixture::TearDown();
    }

    SdlDevice sdl;
    SdlDevice::Options o;
};

} // namespace sw::test
