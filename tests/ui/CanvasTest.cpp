#include "ui/HudFixture.h"

#include "platform/ui/Canvas.h"
#include "ui/BuildMenu.h"
#include "ui/MainMenuPanel.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    // Every HUD element inside the safe area, none over another: those on screen through play, and
    // where the countdown, the arrival warning and the save notice come when they come.
    void ExpectHudFits() {
        Screen::SafeArea s = Screen::GetSafeArea();
        Rect safe{s.x, s.y, s.width, s.height};
        std::vector<std::pair<std::string, Rect>> rects;
        for (const char* name : {"ResourcePanel", "SpawnPanel", "PauseButton", "SpeedButton", "GameTime",
                                 "WarningPanel", "SaveNotice"}) {
            std::string n = name;
            bool comesLater = n == "SpawnPanel" || n == "WarningPanel" || n == "SaveNotice";
            GameObject* g = comesLater ? Placed(name) : Shown(name);
            ASSERT_NE(g, nullptr) << name;
            Rect r = g->GetComponent<RectTransform>()->ScreenRect();
            EXPECT_TRUE(Inside(r, safe)) << name;
            for (const auto& [otherName, other] : rects) {
                EXPECT_FALSE(Overlap(r, other)) << name << " over " << otherName;
            }
            rects.emplace_back(name, r);
        }
    }
    // The element of that name on the canvas in use, shown or not.
    GameObject* Placed(const std::string& name) const {
        std::function<GameObject*(GameObject*)> find = [&](GameObject* g) -> GameObject* {
            if (g->name == name) {
                return g;
            }
            for (GameObject* child : g->Children()) {
                if (GameObject* f = find(child)) {
                    return f;
                }
            }
            return nullptr;
        };
        return find(Canvas().gameObject());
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

// A desktop window can take any shape: made narrow or flat, its HUD goes into two rows, and where
// even they would not fit the canvas' units shrink; never a panel over another.
TEST_F(CanvasTest, ADesktopWindowOfAnyShapeKeepsItsHudApart) {
    Play(GameMode::CLASSIC_NORMAL, false, 390, 844);
    ASSERT_EQ(&Canvas(), Ui().pcCanvas.Get());
    for (auto [w, h] :
         {std::pair{390, 844}, std::pair{800, 600}, std::pair{1280, 720}, std::pair{1920, 1080},
          std::pair{2560, 1080}, std::pair{260, 900}, std::pair{2560, 300}, std::pair{1000, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Screen::SetSize(w, h);
        Screen::ResetSafeArea();
        device.Step();
        ExpectHudFits();
        // The build menu's ring fits between the window's top and bottom.
        Rect ring = Placed("BuildMenu")->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_LE(ring.height, static_cast<float>(h));
        EXPECT_LE(ring.width, static_cast<float>(w));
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
