#include "ui/HudFixture.h"

#include "platform/ui/Canvas.h"
#include "ui/BuildMenu.h"
#include "ui/MainMenuPanel.h"

namespace sw {
namespace {

class CanvasTest : public test::HudFixture {
protected:
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    // Every HUD element inside the safe area, none over another.
    void ExpectHudFits() {
        Screen::SafeArea s = Screen::GetSafeArea();
        Rect safe{s.x, s.y, s.width, s.height};
        std::vector<Rect> rects;
        for (const char* name : {"ResourcePanel", "PauseButton", "SpeedButton", "GameTime"}) {
            GameObject* g = Shown(name);
            ASSERT_NE(g, nullptr) << name;
            Rect r = g->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_TRUE(Inside(r, safe)) << name;
            for (const Rect& other : rects) {
                EXPECT_FALSE(Overlap(r, other)) << name;
            }
            rects.push_back(r);
        }
    }
};

TEST_F(CanvasTest, TheTouchCanvasFitsAPhoneEitherWayUpAndFollowsItsSafeArea) {
    Play(GameMode::CLASSIC_NORMAL, true, 390, 844);
    EXPECT_EQ(&Canvas(), Ui().mobileCanvas.Get());
    ExpectHudFits();
    // The phone turns; then a notch takes the left of the screen.
    Screen::SetSize(844, 390);
    device.Step();
    ExpectHudFits();
    Screen::SetSafeArea({40, 0, 804, 390});
    device.Step();
    ExpectHudFits();
    EXPECT_GE(Shown("ResourcePanel")->GetComponent<RectTransform>()->ScreenRect().x, 40.f);
}

TEST_F(CanvasTest, AResizedDesktopWindowLaysOutAgain) {
    Play(GameMode::CLASSIC_NORMAL, false, 1280, 720);
    EXPECT_EQ(&Canvas(), Ui().pcCanvas.Get());
    ExpectHudFits();
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        Screen::SetSize(w, h);
        device.Step();
        ExpectHudFits();
        Rect pause = Shown("PauseButton")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(pause.x + pause.width, static_cast<float>(w), 0.1f * static_cast<float>(w));
    }
}

TEST_F(CanvasTest, ChangingTheSchemeSwapsTheCanvasesAndChoosingTheSameOneOnlyReopensTheSettings) {
    Play(GameMode::CLASSIC_NORMAL, false);
    CanvasLogic* pc = Ui().pcCanvas.Get();
    CanvasLogic* mobile = Ui().mobileCanvas.Get();
    Tile* tile = Nearest(TileType::EMPTY, true);
    TapTile(tile);
    ASSERT_TRUE(Ui().IsBuildMenuOpen());
    // The same scheme again: the canvas in use is left alone (its open menu too).
    Ui().SetCanvas(true);
    EXPECT_EQ(&Canvas(), pc);
    EXPECT_TRUE(Ui().IsBuildMenuOpen());
    EXPECT_TRUE(pc->mainMenuPanel->IsUp());
    EXPECT_FALSE(mobile->gameObject()->ActiveSelf());

    Hub()->Save().mobileInterface = true;
    Ui().SetCanvas(true);
    device.StepSeconds(0.5f);
    EXPECT_EQ(&Canvas(), mobile);
    EXPECT_FALSE(pc->gameObject()->ActiveSelf()); // transitioned out, kept
    EXPECT_TRUE(mobile->gameObject()->ActiveSelf());
    EXPECT_TRUE(mobile->mainMenuPanel->IsUp());
    EXPECT_FALSE(pc->mainMenuPanel->IsUp());
    EXPECT_FALSE(Ui().IsBuildMenuOpen());
    // Both canvases stay in the scene for the whole run.
    EXPECT_TRUE(Ui().pcCanvas);
}

} // namespace
} // namespace sw
