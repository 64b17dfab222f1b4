#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace sw {

class AchievementsPanel;
class BuildMenu;
class Canvas;
class DefeatPanel;
class GameObject;
class LeaderboardsPanel;
class LessonLayout;
class LoadingPanel;
class MainMenuPanel;
class NotificationPanel;
class PausePanel;
class RectTransform;
class ResourcePanel;
class SaveNotice;
class SocialQuestionPanel;
class SpawnPanel;
class TextLabel;
class TutorialPanel;
class VictoryPanel;
class WarningPanel;

// One of the two canvases (touch, or mouse and keyboard) with the references to its panels.
//
// Layout: the canvas root holds the wrapper, which is fitted to the screen's safe area (at start
// and whenever the canvas changes size or the safe area moves); every panel lives under the
// wrapper, so nothing lands under a notch or a bar. Panels are never switched on and off: each
// comes and goes through its own transition, and a canvas not in use is transitioned out, never
// destroyed. Screens added later go under the wrapper as well and are reached through fields here.
class CanvasLogic : public Component {
public:
    Ref<Canvas> canvasRect;
    Ref<RectTransform> wrapperRect;
    ObjRef wrapper;
    ObjRef pauseButton;
    ObjRef speedButton;
    Ref<TextLabel> gameTime;
    // What comes and goes with the clock (the label and its frame); the label's own object if none.
    ObjRef gameTimePanel;
    Ref<PausePanel> pausePanel;
    Ref<DefeatPanel> defeatPanel;
    Ref<VictoryPanel> victoryPanel;
    Ref<ResourcePanel> resourcePanel;
    Ref<NotificationPanel> notificationPanel;
    Ref<LoadingPanel> loadingPanel;
    Ref<SpawnPanel> spawnPanel;
    Ref<BuildMenu> buildMenu;
    Ref<MainMenuPanel> mainMenuPanel;
    Ref<TutorialPanel> tutorialPanel;
    Ref<WarningPanel> warningPanel;
    // Sizes the lessons' cards for the screen; followed before the wrapper is fitted.
    Ref<LessonLayout> lessonLayout;
    // Up while the level cannot be saved.
    Ref<SaveNotice> saveNotice;
    // The local social service's screens, in the main menu, and its question over everything.
    Ref<AchievementsPanel> achievementsPanel;
    Ref<LeaderboardsPanel> leaderboardsPanel;
    Ref<SocialQuestionPanel> socialQuestionPanel;

    // Resets every panel for a new level.
    void Init();
    // Fits the wrapper to the device's safe area.
    void InitWrapper();
    // The HUD of play: hidden (with the pause panel or not) or brought back.
    void ShowHud(bool show, bool showPausePanel, bool hideUI);
    // The names of the panels and HUD elements on screen now, in field order.
    std::vector<std::string> ShownPanels() const;
    // The part of `area` (screen pixels from the bottom left) that the HUD along the top and the
    // lesson's cards (along the bottom, or under the HUD) leave free for the map, for something
    // that spans `left` to `right` across: where a build menu can be read.
    Rect MapArea(Rect area, float left, float right) const;
    // The top of the lesson's cards on screen along the bottom that reach into the span across,
    // in screen pixels from the bottom; 0 when there is none.
    float CardsTop(float left, float right) const;

protected:
    void Update() override;

private:
    GameObject* Clock() const;
    // The bottom of the HUD on screen above the same span, in screen pixels; `screenTop` when
    // none of it reaches there. With `warningPlace`, where the arrival warning comes counts too.
    float HudBottom(float left, float right, float screenTop, bool warningPlace) const;
    // The lowest edge of the lesson's cards on screen under the HUD in that span; `screenTop`
    // when there is none.
    float CardsBottom(float left, float right, float screenTop) const;
    // Calls `f` with the rectangle of each lesson card on screen in the span, resting where it
    // stands.
    template <class F>
    void ForEachCard(float left, float right, F f) const;
    Vec2 fittedSize;
    float fittedSafe[4] = {0, 0, 0, 0};
};

} // namespace sw
