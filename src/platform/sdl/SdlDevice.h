#pragma once

#include "platform/draw/DrawList.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDraw.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextures.h"
#include "platform/system/Device.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace sw {

class PixelImage;

// The window, renderer, input and sound of the game over SDL2.
class SdlDevice : public Device {
public:
    struct Options {
        std::string title = "Sagewood";
        int width = 1280; // window size in points
        int height = 720;
        bool fullScreen = false;
        bool software = false; // skip the accelerated renderer
        bool hidden = false;
        bool audio = true;
    };

    SdlDevice();
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    // Opens the window (accelerated renderer, else the software one) and the sound; false with
    // a log line when no window can be had.
    bool Open(const Options& options);
    void Close();

    void PollInput(InputState& input) override;
    void Present() override;
    // Whether the frames' Present draws: a run on the virtual clock computes more frames than a
    // screen can show and draws only some of them.
    void SetPresenting(bool draw) { presenting = draw; }
    // The next lift of these fingers (SDL's ids) is a cancel, not a release.
    void CancelFingers(const std::vector<long long>& ids) { input.CancelFingers(ids); }
    AudioDevice* Audio() override { return &audio; }
    // No sound device was found: sounds keep time, unheard.
    bool AudioIsSilent() const { return audio.Silent(); }

    // The next Present also saves its picture as PNG, before it is shown.
    void RequestScreenshot(const std::string& path);
    // Draws the scene as it stands into the back buffer and saves that picture now (without
    // showing it); false with a log line when it cannot be saved.
    bool SaveScreenshot(const std::string& path);
    bool ScreenshotSaved() const { return screenshotSaved; }
    // The picture currently in the back buffer.
    bool ReadPixels(PixelImage& out) const;

    SDL_Window* Window() const { return window; }
    // The window's size in points (in the browser: CSS pixels of the canvas).
    void WindowSize(int& w, int& h) const;
    SDL_Renderer* Renderer() const { return renderer; }
    const std::string& RendererName() const { return rendererName; }
    const SdlDraw& Draw() const { return draw; }
    SdlTextures& Textures() { return textures; }
    // Where the last Present's time went, in seconds of the calling thread's CPU time (in the
    // browser, of the page's clock): building the sorted draw list, turning it into the renderer's
    // geometry, and handing the picture over (SDL_RenderPresent: the software renderer draws then).
    struct PresentTimes {
        double drawList = 0;
        double draw = 0;
        double present = 0;
    };
    const PresentTimes& LastPresentTimes() const { return presentTimes; }
    SdlFonts& Fonts() { return fonts; }

private:
    void UpdateScreen();
    void ApplyRequests();

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::string rendererName;
    SdlInput input;
    SdlTextures textures;
    SdlFonts fonts;
    SdlText text{fonts};
    SdlDraw draw{textures, text};
    SdlAudio audio;
    DrawList drawList;
    std::string screenshotPath;
    bool screenshotSaved = false;
    bool grabbed = false;
    bool presenting = true;
    PresentTimes presentTimes;
};

} // namespace sw
