#pragma once

#include "map/TileType.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Button;
class RectTransform;
class TextLabel;
class Tile;

// The guided introduction of each mode family, one per canvas. The steps are the level's
// (LevelGameState::tutorial, which the save keeps); this panel shows the current step's dialog or
// hint, points at the tile and the build-menu button a lesson is about, and moves the lessons on
// as the player closes a dialog (its button or the Return key) or builds what was asked.
//
// Dialogs (the introduction, then the classic, defend and attack ones) wait for Continue; hints
// stay while their lesson lasts. While the first lessons show, only the lesson's tile takes
// presses and the map holds still (BlocksMap); the introduction also stops presses (IntroUp).
class TutorialPanel : public Component {
public:
    // Where the hints and their alerts lie (under the build menu); shown and hidden with the panel.
    ObjRef hintLayer;
    ObjRef tileArrow;
    ObjRef introPanel;
    Ref<TextLabel> intro1Text;
    ObjRef introButton;
    ObjRef roots1Panel;
    ObjRef roots2Panel;
    ObjRef rootArrow;
    ObjRef roots3Panel;
    ObjRef waterPanel;
    ObjRef waterArrow;
    ObjRef nutrientsPanel;
    ObjRef nutrientsArrow;
    ObjRef gatherPanel;
    ObjRef protectorDialogPanel;
    ObjRef protectorPanel;
    ObjRef protectorAlert;
    ObjRef seederDialogPanel;
    Ref<TextLabel> seederDialogMessage;
    ObjRef seederPanel;
    Ref<TextLabel> seederMessage;
    ObjRef seederAlert;
    ObjRef barracksDialogPanel;
    ObjRef barracksPanel;
    ObjRef barracksAlert;
    ObjRef purifyDialogPanel;
    ObjRef purifyPanel;
    ObjRef purifyAlert;
    ObjRef darkSageDialogPanel;
    ObjRef darkSagePanel;
    ObjRef darkSageAlert;
    ObjRef explorePanel;
    ObjRef explorationAlert;
    ObjRef challengePanel;
    ObjRef challengeAlert;

    // A new level: every panel and arrow put away at once (the steps are reset by the level).
    void Init();
    // Shown when play starts and on resume; hidden with the HUD, which puts every panel away.
    void Show(bool show);
    // The introduction's button: the family's lesson begins and the HUD comes up.
    void IntroContinueButton();
    // The dialogs' button.
    void ContinueButton();
    void HidePanels();
    void DeactivatePanels();
    void UnlockStructures();
    // Puts the tile arrow over a point of the map.
    void SetArrowPosition(const Vec3& pos);
    void ActivateBuildArrow(GameObject* ob);
    void SetIntroTexts();
    void ListenKeyboard();

    // A lesson's dialog or first hints stop the map from being dragged, pinched and wheeled.
    bool BlocksMap() const;
    // The introduction also stops presses on the map.
    bool IntroUp() const;
    // The button of the introduction or dialog on screen that a player could press now (shown,
    // at rest, interactable), or nullptr.
    Button* ShownDialogButton() const;

protected:
    void Update() override;

private:
    void ShowPanelsClassic();
    void ShowPanelsDefend();
    void ShowPanelsAttack();
    void ShowPanelsExploration();
    void ShowPanelsChallenge();
    // The introduction of every family; false once it is over.
    bool ShowIntro();
    void ShowRoots();
    // The water and nutrient lessons: their tile, their hint and their arrow.
    void ShowExtractorLesson(const ObjRef& panel, const Ref<Tile>& tile, const ObjRef& arrow,
                             bool arrowOnMenuOnly);
    void ShowProtectorDialog();
    void ShowSeederTexts();
    // The hint of a step, its alert flashed, the reminder arrows shown: once per showing.
    bool ShowOnce(const ObjRef& panel);
    void FlashAlert(const ObjRef& alert);
    void ShowReminder(bool show);
    // Only this tile takes presses.
    void OnlyInteractive(Tile* tile);
    // The arrows at the build menu's buttons follow the menu; hidden while it is closed.
    void PlaceBuildArrows();
    void PlaceBuildArrow(const ObjRef& arrow, TileType type);
    bool MenuOpen() const;
    bool MenuButtonSelected() const;
    RectTransform* MenuButton(TileType type) const;
    void HideMenu();
    void SnapToSage();
    // The first lessons' view: the closest zoom on the sage, except that an open build menu may
    // move it to show its whole ring (a narrow phone cuts the ring of a tile beside the sage);
    // once the menu closes the view glides back.
    void HoldLessonView();

    // hideUI was seen: the lesson was ended once and the level resumed once.
    bool hiddenForUI = false;
    // The level was resumed after play began (by the introduction's button, or at once when
    // there was no introduction to show).
    bool hudBroughtUp = false;
};

} // namespace sw
