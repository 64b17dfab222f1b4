#pragma once

#include <string>

namespace sw {

// The scene the window opens until the level exists: an isometric diamond of tiles with the
// starter art, a camera to drag and zoom, a panel with a button, a line of text in each of
// the seven languages, and particles.
class DemoScene {
public:
    static constexpr const char* kName = "Demo";

    // Registers the scene; every click of its button is also appended to `clickLog` when set.
    static void Register(const std::string& clickLog = "");
    static void Build(const std::string& clickLog);
    // One line per fact the window tests read: the button's place, the camera, the clicks.
    static void Report();
    // The same once the first frame is drawn: where to click, where the camera starts.
    static void ReportStart();
    // Where the button's centre is, in pixels from the top left of the window.
    static bool ButtonCentre(float& x, float& y);

    // The languages of the demo's text lines, in order, and the name of each line's object.
    static constexpr int kLanguageCount = 7;
    static const char* LanguageCode(int i);
    static std::string LanguageObjectName(int i);
};

} // namespace sw
