/*
 * Brings the panels of one canvas in and out, keeps its wrapper fitted to the screen and measures
 * what the HUD and the lesson cards leave free. Init and ShowHud work through the panels' own Show
 * and the shared transitions, while Update refits the wrapper and then places the save notice. The
 * measuring methods rely on RestingIn, which turns an element's canvas rectangle into screen
 * pixels with y growing upwards, and MapArea joins their results into one free band. Panel
 * references are tested before use, so a canvas may lack a panel.
 */
#include "ui/CanvasLogic.h"

#include "social/AchievementsPanel.h"
#include "social/LeaderboardsPanel.h"
#include "social/SocialQuestionPanel.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/BaseUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/BuildMenu.h"
#include "ui/DefeatPanel.h"
#include "ui/DescriptionPanel.h"
#include "ui/LessonLayout.h"
#include "ui/LoadingPanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/NotificationPanel.h"
#include "ui/PausePanel.h"
#include "ui/ResourcePanel.h"
#include "ui/SaveNotice.h"
#include "ui/SpawnPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/VictoryPanel.h"
#include "ui/WarningPanel.h"

#include <algorithm>

namespace sw {

namespace {

void In(GameObject* g) {
    BaseExtensionsUtilities::TransitionIn(g);
}
void Out(GameObject* g) {
    BaseExtensionsUtilities::TransitionOut(g);
}
template <class T>
GameObject* ObjectOf(const Ref<T>& r) {
    T* c = r.Get();
    return c != nullptr ? c->gameObject() : nullptr;
}

} // namespace

namespace {
// Where an element rests, in screen pixels (a transition's scale does not count), when it is on
// screen and reaches into the span from `left` to `right` across.
bool RestingIn(GameObject* g, float left, float right, Rect& r, bool evenHidden = false) {
    auto* rt =
        g != nullptr && (evenHidden || g->ActiveInHierarchy()) ? g->GetComponent<RectTransform>() : nullptr;
    Canvas* c = rt != nullptr ? rt->GetCanvas() : nullptr;
    if (c == nullptr) {
        return false;
    }
    Rect cr = rt->CanvasRect();
    float s = c->ScaleFactor();
    // Canvas units times the scale give pixels: at a scale of 2, x 100 and width 50 cover 200 to
    // 300. The test is strict, so a span that starts at 300 only touches the element and does not
    // count.
    r = {cr.x * s, cr.y * s, cr.width * s, cr.height * s};
    return r.x < right && r.x + r.width > left;
}
} // namespace

template <class F>
void CanvasLogic::ForEachCard(float left, float right, F f) const {
    const TutorialPanel* t = tutorialPanel.Get();
    GameObject* hints = t != nullptr ? t->hintLayer.Get() : nullptr;
    // Without an active hint layer no card is reported, so CardsTop gives 0 and CardsBottom gives
    // its screenTop.
    if (hints == nullptr || !hints->ActiveInHierarchy()) {
        return;
    }
    // The cards share their place; one going out still stands where the next comes in.
    Rect r;
    for (GameObject* card : hints->Children()) {
        if (RestingIn(card, left, right, r)) {
            f(r);
        }
    }
}

float CanvasLogic::CardsTop(float left, float right) const {
    float top = 0;
    float middle = static_cast<float>(Screen::Height()) / 2;
    ForEachCard(left, right, [&](const Rect& r) {
        // A card belongs to the bottom when its centre is below mid-screen: on a screen 1000 high,
        // a card at y 100 and 200 high has its centre at 200 and gives a top of 300. CardsBottom
        // takes centres at or above the middle, so no card counts in both.
        if (r.y + r.height / 2 < middle) {
            top = std::max(top, r.y + r.height);
        }
    });
    return top;
}

float CanvasLogic::CardsBottom(float left, float right, float screenTop) const {
    float bottom = screenTop;
    float middle = static_cast<float>(Screen::Height()) / 2;
    ForEachCard(left, right, [&](const Rect& r) {
        if (r.y + r.height / 2 >= middle) {
            bottom = std::min(bottom, r.y);
        }
    });
    return bottom;
}

float CanvasLogic::HudBottom(float left, float right, float screenTop, bool warningPlace) const {
    float bottom = screenTop;
    Rect r;
    for (GameObject* g : {pauseButton.Get(), speedButton.Get(), Clock(), ObjectOf(resourcePanel),
                          ObjectOf(spawnPanel), ObjectOf(warningPanel)}) {
        // With warningPlace the warning panel counts even while inactive or on its way out, which
        // keeps its place free; the other elements count only while active and not leaving.
        // RestingIn comes first below and rejects null, so IsOnTransitionOut is not asked about a
        // null object.
        bool place = warningPlace && g == ObjectOf(warningPanel);
        if (RestingIn(g, left, right, r, place) &&
            (place || !BaseExtensionsUtilities::IsOnTransitionOut(g))) {
            bottom = std::min(bottom, r.y);
        }
    }
    return bottom;
}

Rect CanvasLogic::MapArea(Rect area, float left, float right) const {
    float low = std::max(area.y, CardsTop(left, right));
    float high = std::min(HudBottom(left, right, area.y + area.height, false),
                          CardsBottom(left, right, area.y + area.height));
    Rect r;
    if (GameObject* notice = ObjectOf(saveNotice); RestingIn(notice, left, right, r)) {
        low = std::max(low, r.y + r.height);
    }
    // For an area from 0 to 1000, with cards up to 300, a notice up to 350 and the HUD down to
    // 900, the result starts at 350 and is 550 high. Where the limits cross, the height is 0
    // rather than negative; x and width pass through unchanged.
    return {area.x, low, area.width, std::max(0.f, high - low)};
}

GameObject* CanvasLogic::Clock() const {
    GameObject* panel = gameTimePanel.Get();
    return panel != nullptr ? panel : ObjectOf(gameTime);
}

void CanvasLogic::InitWrapper() {
    Canvas* canvas = canvasRect.Get();
    if (canvas == nullptr) {
        canvas = gameObject()->GetComponent<Canvas>();
    }
    BaseUtility::ResizeSafeAreaWrapper(canvas, wrapperRect.Get());
    // The size and safe area of this fit are remembered for Update to compare with; without them
    // it could not tell a change and would refit needlessly.
    if (canvas != nullptr) {
        fittedSize = canvas->Size();
    }
    Screen::SafeArea safe = Screen::GetSafeArea();
    fittedSafe[0] = safe.x;
    fittedSafe[1] = safe.y;
    fittedSafe[2] = safe.width;
    fittedSafe[3] = safe.height;
}

void CanvasLogic::Update() {
    // A resized window, a turned phone or a safe area that moved: the lessons' cards take the
    // screen's sizes, which the canvas's minimum follows, and the wrapper is fitted again.
    if (LessonLayout* lessons = lessonLayout.Get()) {
        lessons->Follow();
    }
    Canvas* canvas = canvasRect.Get();
    Screen::SafeArea safe = Screen::GetSafeArea();
    bool sameSafe = safe.x == fittedSafe[0] && safe.y == fittedSafe[1] && safe.width == fittedSafe[2] &&
                    safe.height == fittedSafe[3];
    if ((canvas != nullptr && !(canvas->Size() == fittedSize)) || !sameSafe) {
        InitWrapper();
    }
    // A hidden notice with nothing to tell is left where it is: it is placed again before it shows.
    if (SaveNotice* notice = saveNotice.Get(); notice != nullptr && notice->Wanted()) {
        // Over the lesson's card, whose words it would hide, where that leaves it under the HUD.
        float above = 0;
        auto* rt = notice->gameObject()->GetComponent<RectTransform>();
        RectTransform* w = wrapperRect.Get();
        // The scale is a divisor below, so without a positive one the notice is placed with above
        // at 0.
        if (rt != nullptr && w != nullptr && canvas != nullptr && canvas->ScaleFactor() > 0) {
            float s = canvas->ScaleFactor();
            Rect at = rt->CanvasRect();
            float left = at.x * s, right = (at.x + at.width) * s;
            float top = CardsTop(left, right);
            float room =
                HudBottom(left, right, static_cast<float>(Screen::Height()), true) / s - w->CanvasRect().y;
            // Both sides are canvas units above the wrapper's bottom. At scale 2 with the wrapper
            // at 20, a card top of 300 pixels gives 150 - 20 = 130; with a rest of 10 and a height
            // of 60 the notice needs 210, and a HUD bottom at 900 pixels leaves 430, so above
            // becomes 130. If it does not fit, above stays 0.
            if (top > 0 && top / s - w->CanvasRect().y + 2 * notice->rest + at.height <= room) {
                above = top / s - w->CanvasRect().y;
            }
        }
        notice->Follow(above);
    }
}

// The wrapper is fitted before any panel is touched, and the notification, tutorial and warning
// panels get their own Init before they are told to hide.
void CanvasLogic::Init() {
    InitWrapper();
    if (LoadingPanel* loading = loadingPanel.Get()) {
        loading->Show(false);
    }
    if (NotificationPanel* n = notificationPanel.Get()) {
        n->Init();
    }
    if (TutorialPanel* t = tutorialPanel.Get()) {
        t->Init();
    }
    if (WarningPanel* w = warningPanel.Get()) {
        w->Init();
    }
    if (PausePanel* p = pausePanel.Get()) {
        p->Show(false);
    }
    if (defeatPanel) {
        defeatPanel->Show(false);
    }
    if (victoryPanel) {
        victoryPanel->Show(false);
    }
    if (tutorialPanel) {
        tutorialPanel->Show(false);
    }
    if (spawnPanel) {
        spawnPanel->Show(false);
    }
    if (resourcePanel) {
        resourcePanel->Show(false);
    }
    if (mainMenuPanel) {
        mainMenuPanel->Show(false);
    }
    // The question stays: it waits for its answer whatever the level does.
    if (achievementsPanel) {
        achievementsPanel->Show(false);
    }
    if (leaderboardsPanel) {
        leaderboardsPanel->Show(false);
    }
    if (notificationPanel) {
        notificationPanel->Show(false);
    }
    if (warningPanel) {
        warningPanel->Show(false);
    }
    Out(pauseButton.Get());
    Out(speedButton.Get());
    Out(Clock());
    if (BuildMenu* menu = buildMenu.Get()) {
        menu->Hide();
    }
}

// showPausePanel matters only when hiding, hideUI only when showing. hideUI leaves the
// notification, resource, spawn and warning panels as they are rather than hiding them, while the
// tutorial, the buttons and the clock come in regardless. The build menu is closed on hiding and
// is not reopened here.
void CanvasLogic::ShowHud(bool show, bool showPausePanel, bool hideUI) {
    if (!show) {
        if (BuildMenu* menu = buildMenu.Get()) {
            menu->Hide();
        }
        if (tutorialPanel) {
            tutorialPanel->Show(false);
        }
        if (notificationPanel) {
            notificationPanel->Show(false);
        }
        if (resourcePanel) {
            resourcePanel->Show(false);
        }
        if (spawnPanel) {
            spawnPanel->Show(false);
        }
        if (warningPanel) {
            warningPanel->Show(false);
        }
        if (PausePanel* p = pausePanel.Get()) {
            p->Show(showPausePanel);
        }
        Out(pauseButton.Get());
        Out(Clock());
        Out(speedButton.Get());
        return;
    }
    if (tutorialPanel) {
        tutorialPanel->Show(true);
    }
    if (!hideUI) {
        if (notificationPanel) {
            notificationPanel->Show(true);
        }
        if (resourcePanel) {
            resourcePanel->Show(true);
        }
        if (spawnPanel) {
            spawnPanel->Show(true);
        }
        if (warningPanel) {
            warningPanel->Show(true);
        }
    }
    if (PausePanel* p = pausePanel.Get()) {
        p->Show(false);
    }
    In(pauseButton.Get());
    In(Clock());
    In(speedButton.Get());
}

std::vector<std::string> CanvasLogic::ShownPanels() const {
    std::vector<std::string> names;
    auto add = [&names](GameObject* g) {
        // An element on its way out can still be active in the hierarchy, hence the separate
        // transition test. The names are those of the scene objects, so renaming one changes the
        // result.
        if (g != nullptr && g->ActiveInHierarchy() && !BaseExtensionsUtilities::IsOnTransitionOut(g)) {
            names.push_back(g->name);
        }
    };
    add(pauseButton.Get());
    add(speedButton.Get());
    add(Clock());
    add(ObjectOf(pausePanel));
    add(ObjectOf(defeatPanel));
    add(ObjectOf(victoryPanel));
    add(ObjectOf(resourcePanel));
    add(ObjectOf(notificationPanel));
    add(ObjectOf(loadingPanel));
    add(ObjectOf(spawnPanel));
    add(ObjectOf(buildMenu));
    if (BuildMenu* menu = buildMenu.Get()) {
        add(ObjectOf(menu->descriptionPanel));
    }
    add(ObjectOf(mainMenuPanel));
    add(ObjectOf(tutorialPanel));
    add(ObjectOf(warningPanel));
    add(ObjectOf(saveNotice));
    add(ObjectOf(achievementsPanel));
    add(ObjectOf(leaderboardsPanel));
    add(ObjectOf(socialQuestionPanel));
    return names;
}

} // namespace sw
