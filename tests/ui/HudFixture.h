#pragma once

#include "support/LevelFixture.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelHub.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "persistence/SettingsData.h"
#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/RectTransform.h"
#include "ui/CanvasLogic.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include <cstdlib>
#include <functional>
#include <string>

namespace sw::test {

// A level played from its menu on a screen of a chosen size, with the touch or the mouse
// interface, driven as a player drives it: taps and clicks at the screen points of the
// interface's elements and of the map's tiles.
class HudFixture : public LevelFixture {
protected:
    void TearDown() override {
        LevelFixture::TearDown();
        Screen::SetSize(1280, 720);
        Screen::SetDpi(96);
        Screen::ResetSafeArea();
    }

    // Up to the first frames of play, with the HUD in and the camera at rest.
    void Play(GameMode mode, bool touchScheme, int width = 1280, int height = 720) {
        StartPlay(mode, touchScheme, width, height);
        ASSERT_TRUE(PassIntroduction());
        Settle();
    }
    // Up to the start of play, the level's introduction on screen.
    void StartPlay(GameMode mode, bool touchScheme, int width = 1280, int height = 720) {
        Screen::SetSize(width, height);
        touch = touchScheme;
        LoadLevel(mode);
        Hub()->Save().mobileInterface = touchScheme;
        ASSERT_TRUE(PlayShownMode());
    }

    // The level opens on its introduction: a finger taps its button, a desk player presses Return.
    bool PassIntroduction() {
        if (!touch) {
            return CloseIntroduction();
        }
        if (!device.StepUntil([this] { return IntroButtonAtRest(); }, 300) || !TapUi("IntroButton")) {
            return false;
        }
        return device.StepUntil([] { return !UILogic::CurrentCanvas()->tutorialPanel->IntroUp(); }, 300);
    }
    bool IntroButtonAtRest() const {
        return UILogic::CurrentCanvas()->tutorialPanel->ShownDialogButton() != nullptr;
    }

    // Real seconds for transitions and camera moves to end.
    void Settle() {
        device.StepUntil([this] { return !Cam()->IsMoving() && !Cam()->IsZooming(); }, 600);
        device.StepSeconds(0.5f);
    }

    LevelCameraLogic* Cam() const { return Ui().cameraLogic.Get(); }
    UILogic& Ui() const { return *UILogic::Current(); }
    CanvasLogic& Canvas() const { return *UILogic::CurrentCanvas(); }

    // The element of the canvas in use with that name, when it is on screen.
    GameObject* Shown(const std::string& name) const {
        GameObject* found = nullptr;
        std::function<void(GameObject*)> walk = [&](GameObject* g) {
            if (found != nullptr || !g->ActiveInHierarchy()) {
                return;
            }
            if (g->name == name) {
                found = g;
                return;
            }
            for (GameObject* child : g->Children()) {
                walk(child);
            }
        };
        walk(Canvas().gameObject());
        return found;
    }

    Vec2 CentreOf(GameObject* g) const {
        Rect r = g->GetComponent<RectTransform>()->ScreenRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }

    // A tap with a finger (touch) or a click with the mouse, `wobble` pixels off where it began.
    void TapAt(Vec2 screen, Vec2 wobble = {}) {
        if (touch) {
            device.TouchBegin(0, screen);
            device.Step();
            device.TouchMove(0, screen + wobble);
            device.Step();
            device.TouchEnd(0);
            device.Step();
        } else {
            device.MoveMouse(screen);
            device.Step();
            device.Click(screen + wobble);
            device.StepFrames(2);
        }
    }

    // Taps an element of the interface by its name, as `tap-ui NAME` does; false when it is not
    // on screen.
    bool TapUi(const std::string& name) {
        GameObject* g = Shown(name);
        if (g == nullptr) {
            return false;
        }
        TapAt(CentreOf(g));
        return true;
    }

    Vec2 ScreenOf(const Tile* t) const {
        Vec3 s = Cam()->gameObject()->GetComponent<Camera>()->WorldToScreenPoint(t->gameObject()->Position());
        return {s.x, s.y};
    }

    void TapTile(const Tile* t) {
        TapAt(ScreenOf(t));
        Settle();
    }

    // The shown tile of a type closest to the tree, connected to it or not.
    Tile* Nearest(TileType type, bool connected) const {
        TileLogic& grid = *Hub()->tileLogic;
        Tile* sage = grid.sageTile.Get();
        Tile* best = nullptr;
        int bestDistance = 1 << 30;
        for (int x = 0; x < grid.SizeX(); ++x) {
            for (int y = 0; y < grid.SizeY(); ++y) {
                Tile* t = grid.GetTile(x, y);
                if (t->type != type || !t->gameObject()->ActiveInHierarchy() || !t->CanSelect() ||
                    t->IsConnected(true) != connected) {
                    continue;
                }
                int d = std::abs(t->posX - sage->posX) + std::abs(t->posY - sage->posY);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = t;
                }
            }
        }
        return best;
    }

    bool touch = false;
};

} // namespace sw::test
