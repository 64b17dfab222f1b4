/*
 * Opens a hidden device with the software renderer, presents one frame and looks through the
 * process's memory map to show that no GL library came in with it.
 */
#include "platform/sdl/SdlDevice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace sw {
namespace {

// Whether a GL driver is mapped into this process.
bool GlLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("_dri.so") != std::string::npos || line.find("libEGL") != std::string::npos ||
            line.find("libGLX") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(SdlDeviceTest, TheSoftwareRendererShowsItsPixelsWithoutStartingGl) {
    // A library mapped by an earlier test can stay mapped, so the last check would then say
    // nothing about this device.
    if (GlLoaded()) {
        GTEST_SKIP() << "an earlier test in this process started GL";
    }
    SdlDevice device;
    SdlDevice::Options o;
    o.hidden = true;
    o.audio = false;
    o.software = true;
    ASSERT_TRUE(device.Open(o));
    EXPECT_EQ(device.RendererName(), "software");
    device.Present();
    EXPECT_FALSE(GlLoaded()) << "a software rasteriser for GL costs some 45 MB";
}

} // namespace
} // namespace sw
