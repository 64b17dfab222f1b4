/*
 * Leads the player through each mode's lessons. Every frame Update picks the family of the current
 * mode, which shows the panel of the current step; panels are never queued, so the step held in
 * the level state decides what is up. When a step ends, by a button or by what was built, the step
 * is moved first and HidePanels then clears the old panels, frees the map and unlocks structures.
 * The next frame's pass, or the same one in classic, brings up the new step. The build menu is
 * read through the canvas to place the arrows beside its buttons.
 */
#include "ui/TutorialPanel.h"

#include "camera/LevelCameraLogic.h"
#include "core/EnemyMarker.h"
#include "core/LevelGameState.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "foundation/BaseSimpleEffectsUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "presentation/AudioLogic.h"
#include "text/ConfigTexts.h"
#include "text/TextTranslationLabel.h"
#include "ui/BobbingArrow.h"
#include "ui/BuildMenu.h"
#include "ui/BuildMenuButton.h"
#include "ui/CanvasLogic.h"
#include "ui/ReminderPanel.h"
#include "ui/UILogic.h"

#include <cmath>
#include <string>

namespace sw {

namespace {

using Classic = TutorialStepClassic;

// Three flashes of half a second's dip each way when a goal appears.
constexpr int32_t kAlertFlashes = 3;
constexpr float kAlertFlashTime = 1.5f;

// A panel on its way out does not count, so a step that needs it again can call it back before it
// has gone.
bool Shown(const ObjRef& r) {
    GameObject* g = r.Get();
    return g != nullptr && g->ActiveSelf() && !BaseExtensionsUtilities::IsOnTransitionOut(g);
}

// Unlike Shown, this stays true until a leaving panel has gone completely.
bool Active(const ObjRef& r) {
    GameObject* g = r.Get();
    return g != nullptr && g->ActiveSelf();
}

void In(const ObjRef& r) {
    BaseExtensionsUtilities::TransitionIn(r.Get());
}

void Out(const ObjRef& r) {
    // An inactive object is skipped, so whole lists can be sent out without starting transitions
    // on panels that are already away.
    if (GameObject* g = r.Get(); g != nullptr && g->ActiveSelf()) {
        BaseExtensionsUtilities::TransitionOut(g);
    }
}

void Off(const ObjRef& r) {
    if (GameObject* g = r.Get()) {
        g->SetActive(false);
    }
}

// Restarts the swing of an arrow's animated part.
void ResetSwing(GameObject* arrow) {
    if (auto* bob = arrow->GetComponentInChildren<BobbingArrow>(true)) {
        bob->Reset();
    }
}

// The translation with "$1" filled in every language.
TextTranslation Filled(const TextTranslation& text, const std::string& value) {
    // Filled in a copy: the shared text keeps its "$1" for the next number.
    TextTranslation out = text;
    for (int l = 0; l < 7; ++l) {
        auto lang = static_cast<TextLanguage>(l);
        out.Get(lang) = TextTranslation::Fill(text.Get(lang), {value});
    }
    return out;
}

void SetText(const Ref<TextLabel>& label, const TextTranslation& text) {
    TextLabel* l = label.Get();
    if (l == nullptr) {
        return;
    }
    // The text is written at once, and the translation is also handed to the label's translation
    // component, which is added if absent.
    l->text = text.GetText();
    l->gameObject()->GetOrAddComponent<TextTranslationLabel>()->SetTranslation(text);
}

} // namespace

// --- lifecycle ----------------------------------------------------------------------------------

void TutorialPanel::Init() {
    if (UILogic* ui = UILogic::Current(); ui != nullptr && ui->reminderPanel) {
        ui->reminderPanel->Init();
    }
    // Nothing started in the previous level may go on acting on the panels switched off below.
    StopAllRoutines();
    DeactivatePanels();
    // With both flags cleared, Update does its one-time work again: resuming a level without an
    // introduction, and ending the lesson if the interface is hidden.
    hiddenForUI = false;
    hudBroughtUp = false;
}

void TutorialPanel::Show(bool show) {
    gameObject()->SetActive(show);
    // The hints hang on an object of their own, so they must be switched along with the panel.
    if (GameObject* hints = hintLayer.Get()) {
        hints->SetActive(show);
    }
    if (!show) {
        // Without this, panels would still count as shown when the object comes back, and their
        // steps would not bring them in afresh.
        DeactivatePanels();
    }
}

void TutorialPanel::DeactivatePanels() {
    // Everything goes at once, without transitions, and the explore and challenge goals go too,
    // which HidePanels leaves up.
    for (const ObjRef* r : {&introPanel,     &roots1Panel,       &roots2Panel,    &roots3Panel,
                            &waterPanel,     &nutrientsPanel,    &gatherPanel,    &protectorDialogPanel,
                            &protectorPanel, &seederDialogPanel, &seederPanel,    &barracksDialogPanel,
                            &barracksPanel,  &purifyDialogPanel, &purifyPanel,    &darkSageDialogPanel,
                            &darkSagePanel,  &explorePanel,      &challengePanel, &tileArrow,
                            &rootArrow,      &waterArrow,        &nutrientsArrow}) {
        Off(*r);
    }
    ShowReminder(false);
}

void TutorialPanel::HidePanels() {
    for (const ObjRef* r : {&introPanel,     &roots1Panel,       &roots2Panel, &roots3Panel,
                            &waterPanel,     &nutrientsPanel,    &gatherPanel, &protectorDialogPanel,
                            &protectorPanel, &seederDialogPanel, &seederPanel, &barracksDialogPanel,
                            &barracksPanel,  &purifyDialogPanel, &purifyPanel, &darkSageDialogPanel,
                            &darkSagePanel,  &tileArrow,         &rootArrow,   &nutrientsArrow,
                            &waterArrow}) {
        Out(*r);
    }
    // The explore and challenge goals and the alerts stay: they belong to the whole level.
    ShowReminder(false);
    if (TileLogic* grid = Hub()->tileLogic.Get()) {
        // Undoes the lock a lesson put on the map through OnlyInteractive; without it the tiles
        // would stay dead after the lesson.
        grid->InteractiveTiles(true);
    }
    UnlockStructures();
}

void TutorialPanel::UnlockStructures() {
    LevelGameState& s = Hub()->State();
    // What is unlocked follows from the current step, so callers must move the step before they
    // call HidePanels.
    s.tutorial.UnlockStructures(s.gameMode, s.unlockedStructures);
}

// --- every frame --------------------------------------------------------------------------------

void TutorialPanel::Update() {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    if (!s.gameStarted) {
        return;
    }
    if (s.hideUI) {
        // The interface is hidden: the lesson ends at once, and the level resumes once.
        if (!hiddenForUI) {
            hiddenForUI = true;
            // Before HidePanels, so that the unlocking there already works from the last step.
            s.tutorial.SkipToLast(s.gameMode);
            HidePanels();
            hub->levelLogic->Pause(false, false);
        }
        return;
    }
    hiddenForUI = false;
    if (!hudBroughtUp) {
        // A family whose introduction was seen earlier in the run starts with nothing to close:
        // the level resumes at once, as closing the introduction would have done.
        hudBroughtUp = true;
        if (!s.tutorial.AtIntro(s.gameMode)) {
            hub->levelLogic->Pause(false, false);
        }
    }
    if (s.IsClassicGame()) {
        ShowPanelsClassic();
    } else if (s.IsDefendGame()) {
        ShowPanelsDefend();
    } else if (s.IsAttackGame()) {
        ShowPanelsAttack();
    } else if (s.IsExplorationGame()) {
        ShowPanelsExploration();
    } else if (s.IsChallengeGame()) {
        ShowPanelsChallenge();
    }
    // Read after the families have run, so the key acts on the step and panel as they stand in
    // this frame.
    ListenKeyboard();
}

void TutorialPanel::ListenKeyboard() {
    const LevelGameState& s = Hub()->State();
    if (!s.gameStarted || !(Input::GetKeyDown(KeyCode::RETURN) || Input::GetKeyDown(KeyCode::KEYPAD_ENTER))) {
        return;
    }
    // Step and panel must agree: the step alone could be accepted before its text is up, and a
    // panel already leaving must not take the key again.
    if (Shown(introPanel) && s.tutorial.AtIntro(s.gameMode)) {
        IntroContinueButton();
        return;
    }
    Classic c = s.tutorial.stepClassic;
    bool dialog = false;
    if (s.IsClassicGame()) {
        // Only dialogs answer the key. Goal steps such as PROTECTOR or SEEDER have no button to
        // press and end by what the player does.
        dialog = (c == Classic::PROTECTOR_DIALOG && Shown(protectorDialogPanel)) ||
                 (c == Classic::SEEDER_DIALOG && Shown(seederDialogPanel)) ||
                 (c == Classic::BARRACKS_DIALOG && Shown(barracksDialogPanel));
    } else if (s.IsDefendGame()) {
        dialog = s.tutorial.stepDefend == TutorialStepDefend::PURIFY_DIALOG && Shown(purifyDialogPanel);
    } else if (s.IsAttackGame()) {
        dialog = s.tutorial.stepAttack == TutorialStepAttack::DARK_SAGE_DIALOG && Shown(darkSageDialogPanel);
    }
    if (dialog) {
        ContinueButton();
    }
}

bool TutorialPanel::BlocksMap() const {
    // Uses Active, so the map stays blocked until a panel has finished leaving. The later dialogs
    // and goals are not in the list, and play on the map goes on beneath them.
    return Active(introPanel) || Active(roots1Panel) || Active(roots2Panel) || Active(roots3Panel) ||
           Active(waterPanel) || Active(nutrientsPanel);
}

bool TutorialPanel::IntroUp() const {
    return Active(introPanel);
}

Button* TutorialPanel::ShownDialogButton() const {
    auto buttonOf = [](const ObjRef& dialog, const char* name) {
        GameObject* d = dialog.Get();
        // Buttons are found by their child names, so renaming one in the scene makes its dialog
        // drop out of this search.
        return d != nullptr ? d->FindChild(name) : nullptr;
    };
    for (GameObject* g :
         {buttonOf(introPanel, "IntroButton"), buttonOf(protectorDialogPanel, "DialogButton"),
          buttonOf(seederDialogPanel, "DialogButton"), buttonOf(barracksDialogPanel, "DialogButton"),
          buttonOf(purifyDialogPanel, "DialogButton"), buttonOf(darkSageDialogPanel, "DialogButton")}) {
        if (g == nullptr || !g->ActiveInHierarchy()) {
            continue;
        }
        bool moving = false;
        // The transition usually runs on the panel above the button, so the whole chain of parents
        // is checked. A button that is still moving is not returned; the caller gets it once it
        // has come to rest.
        for (GameObject* p = g; p != nullptr && !moving; p = p->Parent()) {
            moving =
                BaseExtensionsUtilities::IsOnTransitionIn(p) || BaseExtensionsUtilities::IsOnTransitionOut(p);
        }
        auto* b = g->GetComponent<Button>();
        if (!moving && b != nullptr && b->IsInteractable()) {
            return b;
        }
    }
    return nullptr;
}

// --- buttons ------------------------------------------------------------------------------------

void TutorialPanel::IntroContinueButton() {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    if (!s.tutorial.AtIntro(s.gameMode)) {
        return; // the key and a tap in the same frame
    }
    UILogic* ui = UILogic::Current();
    if (ui != nullptr) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(hub)) {
        audio->PlaySound("click");
    }
    HideMenu();
    s.tutorial.LeaveIntro(s.gameMode);
    // The level is resumed below, so Update must not do it a second time.
    hudBroughtUp = true;
    if (s.IsClassicGame() && s.gameMode != GameMode::CLASSIC_EASY && ui != nullptr) {
        // The harder levels skip the building lessons: the view backs out to play.
        ui->ZoomClose(2);
        ui->CenterOnSage(2);
    }
    HidePanels();
    hub->levelLogic->Pause(false, false);
}

void TutorialPanel::ContinueButton() {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    if (UILogic* ui = UILogic::Current()) {
        ui->BlockRaycast();
    }
    if (AudioLogic* audio = AudioLogic::Of(hub)) {
        audio->PlaySound("click");
    }
    // Moves a dialog on to its goal step. The level's pause state is not touched here, unlike when
    // the introduction closes.
    s.tutorial.Continue(s.gameMode);
    HidePanels();
}

// --- the families -------------------------------------------------------------------------------

bool TutorialPanel::ShowIntro() {
    const LevelGameState& s = Hub()->State();
    // True for as long as the introduction is the current step, which keeps the families from
    // showing anything else.
    if (!s.tutorial.AtIntro(s.gameMode)) {
        return false;
    }
    if (s.gameMode == GameMode::CLASSIC_EASY) {
        // Placed before the early return, so the view is held on the sage in every frame of the
        // introduction and not just the first.
        SnapToSage();
    }
    if (Shown(introPanel)) {
        return true;
    }
    SetIntroTexts();
    In(introPanel);
    if (TextLabel* t = intro1Text.Get()) {
        t->gameObject()->SetActive(true);
    }
    if (GameObject* b = introButton.Get()) {
        b->SetActive(true);
    }
    if (TileLogic* grid = Hub()->tileLogic.Get()) {
        // The whole map is locked until HidePanels frees it when the introduction closes.
        grid->InteractiveTiles(false);
    }
    HideMenu();
    return true;
}

void TutorialPanel::SetIntroTexts() {
    const ConfigTexts& texts = ConfigTexts::Shared();
    // A mode without texts leaves the label as it was.
    if (const ModeTexts* m = texts.GetModeText(Hub()->State().gameMode)) {
        SetText(intro1Text, m->tutorialIntro);
    }
}

void TutorialPanel::ShowPanelsClassic() {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    if (const TileLogic* grid = hub->tileLogic.Get(); grid != nullptr && grid->HasGrid()) {
        // Steps are moved on before anything is shown. If one ended, its panels are sent out here
        // and the switch below brings up the new step in the same frame.
        if (s.tutorial.AdvanceClassic(s.gameMode, *grid, s) > 0) {
            HidePanels();
        }
    }
    if (ShowIntro()) {
        return;
    }
    TileLogic* grid = hub->tileLogic.Get();
    switch (s.tutorial.stepClassic) {
    case Classic::INTRO_DIALOG:
        break;
    case Classic::ROOTS:
        ShowRoots();
        break;
    case Classic::WATER:
        ShowExtractorLesson(waterPanel, grid->tutorialWater, waterArrow, false);
        break;
    case Classic::NUTRIENTS: {
        // Once the roots toward the deposit are laid the extractor is on its way: the tile arrow
        // gives way, and only the menu's arrow is left for a menu opened again.
        const Tile* root2 = grid->tutorialRoot2.Get();
        bool underWay = root2 != nullptr && root2->type != TileType::EMPTY;
        ShowExtractorLesson(nutrientsPanel, grid->tutorialNutrients, nutrientsArrow, underWay);
        break;
    }
    case Classic::GATHER:
        if (!Shown(gatherPanel)) {
            UILogic* ui = UILogic::Current();
            LevelCameraLogic* cam = ui != nullptr ? ui->cameraLogic.Get() : nullptr;
            // Checked only as the panel comes up, so a zoom the player chooses later is left
            // alone. `cam` is set only when `ui` is, so `ui` needs no test of its own.
            if (cam != nullptr && cam->CurrentZoom() < cam->zoomClose) {
                ui->ZoomClose(hub->uiConfig->interactiveSpeedZoom);
                HideMenu();
            }
            In(gatherPanel);
        }
        break;
    case Classic::PROTECTOR_DIALOG:
        ShowProtectorDialog();
        break;
    case Classic::PROTECTOR:
        // True only in the frame that brings the panel in, so the alert flashes once and not every
        // frame.
        if (ShowOnce(protectorPanel)) {
            FlashAlert(protectorAlert);
            // HidePanels switched the reminder off when the last step ended, so each step that
            // wants it must switch it on again.
            ShowReminder(true);
        }
        break;
    case Classic::SEEDER_DIALOG:
        // Keeps the texts from being built again in every frame while the dialog is up.
        if (!Shown(seederDialogPanel)) {
            ShowSeederTexts();
            ShowOnce(seederDialogPanel);
            ShowReminder(true);
        }
        break;
    case Classic::SEEDER:
        if (!Shown(seederPanel)) {
            ShowSeederTexts();
            ShowOnce(seederPanel);
            FlashAlert(seederAlert);
            ShowReminder(true);
        }
        break;
    case Classic::BARRACKS_DIALOG:
        ShowOnce(barracksDialogPanel);
        break;
    case Classic::BARRACKS:
        if (ShowOnce(barracksPanel)) {
            FlashAlert(barracksAlert);
        }
        break;
    }
}

void TutorialPanel::ShowRoots() {
    TileLogic* grid = Hub()->tileLogic.Get();
    Tile* root = grid->tutorialRoot.Get();
    // Called every frame, so the view returns to the sage if it was moved while the menu is
    // closed.
    HoldLessonView();
    if (!MenuOpen()) {
        if (!Shown(roots1Panel)) {
            In(roots1Panel);
            // With the menu closed, only the root tile answers, which leaves the player one thing
            // to open.
            OnlyInteractive(root);
            Out(roots2Panel);
            Out(roots3Panel);
            Out(rootArrow);
            HideMenu();
        }
        if (root != nullptr) {
            // Worked out anew each frame, because the tile's place on the screen changes as the
            // camera moves.
            SetArrowPosition(root->gameObject()->Position());
        }
        return;
    }
    // The menu is open on the root tile: first its roots button, then (touch: one tap taken,
    // mouse: a click that could not build) what a second choice does.
    const ObjRef& showing = MenuButtonSelected() ? roots3Panel : roots2Panel;
    const ObjRef& other = MenuButtonSelected() ? roots2Panel : roots3Panel;
    if (!Shown(showing)) {
        In(showing);
        ActivateBuildArrow(rootArrow.Get());
        // No tile answers while the menu is open. Closing the menu leads back to the first panel,
        // which frees the root tile again.
        OnlyInteractive(nullptr);
        Out(roots1Panel);
        Out(other);
        Out(tileArrow);
    }
    PlaceBuildArrows();
}

void TutorialPanel::ShowExtractorLesson(const ObjRef& panel, const Ref<Tile>& tile, const ObjRef& arrow,
                                        bool arrowOnMenuOnly) {
    HoldLessonView();
    if (!Shown(panel)) {
        In(panel);
        // Only the deposit of this lesson answers, from the moment the panel comes in.
        OnlyInteractive(tile.Get());
    }
    // Re-placed every frame: over the deposit while the menu is closed, at the menu's button
    // while it is open.
    if (MenuOpen() || arrowOnMenuOnly) {
        // With the menu closed, this arrow may be active but has its children hidden by
        // PlaceBuildArrow, so nothing is seen until the menu opens.
        ActivateBuildArrow(arrow.Get());
        Out(tileArrow);
    } else {
        if (const Tile* t = tile.Get()) {
            SetArrowPosition(t->gameObject()->Position());
        }
        Out(arrow);
    }
    PlaceBuildArrows();
}

void TutorialPanel::ShowProtectorDialog() {
    if (Shown(protectorDialogPanel)) {
        return;
    }
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    // The view goes to the barracks that came: the lesson is about it.
    const Tile* barracks = nullptr;
    // The first marker that is alive and has a tile is used; if there is none, the view stays
    // where it is and the dialog still comes up.
    for (const Ref<EnemyMarker>& m : s.enemyMarkers) {
        if (m && m->tile) {
            barracks = m->tile.Get();
            break;
        }
    }
    if (UILogic* ui = UILogic::Current(); ui != nullptr && barracks != nullptr) {
        const ConfigUI& c = *hub->uiConfig;
        ui->ShowCloseUp(barracks->gameObject()->Position().XY(), c.interactiveSpeedZoom, c.interactiveSpeed);
    }
    ShowOnce(protectorDialogPanel);
    ShowReminder(true);
    HideMenu();
}

void TutorialPanel::ShowSeederTexts() {
    LevelHub* hub = Hub();
    std::string needed =
        std::to_string(TutorialSteps::SeedersForBarracks(*hub->levelConfig, hub->State().gameMode));
    const ConfigTexts& texts = ConfigTexts::Shared();
    SetText(seederDialogMessage, Filled(texts.TutorialSeeder_Dialog_Message, needed));
    SetText(seederMessage, Filled(texts.TutorialSeeder_Message, needed));
}

void TutorialPanel::ShowPanelsDefend() {
    if (ShowIntro()) {
        return;
    }
    switch (Hub()->State().tutorial.stepDefend) {
    case TutorialStepDefend::INTRO_DIALOG:
        break;
    case TutorialStepDefend::PURIFY_DIALOG:
        // The dialog step turns the reminder on as it appears, and the goal step below must do so
        // again, since Continue went through HidePanels.
        if (ShowOnce(purifyDialogPanel)) {
            ShowReminder(true);
        }
        break;
    case TutorialStepDefend::PURIFY:
        if (ShowOnce(purifyPanel)) {
            FlashAlert(purifyAlert);
            ShowReminder(true);
        }
        break;
    }
}

void TutorialPanel::ShowPanelsAttack() {
    if (ShowIntro()) {
        return;
    }
    switch (Hub()->State().tutorial.stepAttack) {
    case TutorialStepAttack::INTRO_DIALOG:
        break;
    case TutorialStepAttack::DARK_SAGE_DIALOG:
        ShowOnce(darkSageDialogPanel);
        break;
    case TutorialStepAttack::DARK_SAGE:
        if (ShowOnce(darkSagePanel)) {
            FlashAlert(darkSageAlert);
        }
        break;
    }
}

void TutorialPanel::ShowPanelsExploration() {
    // The goal waits until the introduction is over. HidePanels leaves this panel up, so later
    // frames find it shown and the alert does not flash again.
    if (!ShowIntro() && ShowOnce(explorePanel)) {
        FlashAlert(explorationAlert);
    }
}

void TutorialPanel::ShowPanelsChallenge() {
    if (!ShowIntro() && ShowOnce(challengePanel)) {
        FlashAlert(challengeAlert);
    }
}

// --- pieces -------------------------------------------------------------------------------------

bool TutorialPanel::ShowOnce(const ObjRef& panel) {
    // A panel that is still leaving is brought back and counts as newly shown.
    if (Shown(panel)) {
        return false;
    }
    In(panel);
    return true;
}

void TutorialPanel::FlashAlert(const ObjRef& alert) {
    GameObject* a = alert.Get();
    if (a == nullptr) {
        return;
    }
    auto* effect = a->GetOrAddComponent<BaseSimpleEffectsUI>();
    // An effect left running from an earlier call is stopped before a new one is started on the
    // same object.
    effect->Stop();
    a->SetActive(true);
    if (BaseExtensionsUtilities::IsOnTransitionOut(a)) {
        BaseExtensionsUtilities::TransitionIn(a); // back to rest, where the flash starts from
    }
    // The callback runs only after the flashes, so it holds a handle and not a bare pointer to an
    // object that may have gone by then.
    ObjRef target(a);
    effect->StartEffect(BaseSimpleEffectsUI::EffectUIType::flash, kAlertFlashes, kAlertFlashTime,
                        [target] { BaseExtensionsUtilities::TransitionOut(target.Get()); });
}

void TutorialPanel::ShowReminder(bool show) {
    if (UILogic* ui = UILogic::Current(); ui != nullptr && ui->reminderPanel) {
        ui->reminderPanel->Show(show);
    }
}

void TutorialPanel::OnlyInteractive(Tile* tile) {
    TileLogic* grid = Hub()->tileLogic.Get();
    if (grid == nullptr) {
        return;
    }
    // Everything off first, then the one tile on; in the other order the tile would be switched
    // off again. With null the whole map stays locked.
    grid->InteractiveTiles(false);
    if (tile != nullptr) {
        tile->interactive = true;
    }
}

void TutorialPanel::SetArrowPosition(const Vec3& pos) {
    GameObject* arrow = tileArrow.Get();
    Camera* cam = Camera::Main();
    if (arrow == nullptr || cam == nullptr) {
        return;
    }
    auto* rt = arrow->GetComponent<RectTransform>();
    GameObject* parent = arrow->Parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = rt != nullptr ? rt->GetCanvas() : nullptr;
    if (rt != nullptr && parentRect != nullptr && canvas != nullptr && canvas->ScaleFactor() > 0) {
        Vec3 screen = cam->WorldToScreenPoint(pos);
        float s = canvas->ScaleFactor();
        Rect p = parentRect->CanvasRect();
        // The arrow's anchor is the parent's bottom left.
        rt->anchorMin = rt->anchorMax = {0, 0};
        // Screen pixels become canvas units, counted from the parent's corner: pixel 600 at a
        // scale of 2 with the parent starting at 50 gives 600 / 2 - 50 = 250.
        rt->anchoredPosition = {screen.x / s - p.x, screen.y / s - p.y};
    }
    // The arrow is placed before it comes in, so it does not appear at its last position. The
    // swing restarts only here and not on every placement.
    if (!Shown(tileArrow)) {
        BaseExtensionsUtilities::TransitionIn(arrow);
        ResetSwing(arrow);
    }
}

void TutorialPanel::ActivateBuildArrow(GameObject* ob) {
    // An arrow already up is left alone; otherwise its transition and swing would begin again
    // every frame.
    if (ob == nullptr || Shown(ObjRef(ob))) {
        return;
    }
    BaseExtensionsUtilities::TransitionIn(ob);
    ResetSwing(ob);
}

void TutorialPanel::PlaceBuildArrows() {
    // All three are tried each time; those that are not active return at once.
    PlaceBuildArrow(rootArrow, TileType::ROOTS);
    PlaceBuildArrow(waterArrow, TileType::WATER_EXTRACTOR);
    PlaceBuildArrow(nutrientsArrow, TileType::NUTRIENT_EXTRACTOR);
}

void TutorialPanel::PlaceBuildArrow(const ObjRef& arrowRef, TileType type) {
    GameObject* arrow = arrowRef.Get();
    if (arrow == nullptr || !arrow->ActiveSelf()) {
        return;
    }
    auto* rt = arrow->GetComponent<RectTransform>();
    RectTransform* button = MenuButton(type);
    GameObject* parent = arrow->Parent();
    auto* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    bool visible = MenuOpen() && button != nullptr && rt != nullptr && parentRect != nullptr &&
                   button->gameObject()->ActiveInHierarchy();
    // The arrow itself only shows beside an open menu.
    for (GameObject* child : arrow->Children()) {
        // The children are hidden and not the arrow itself: an inactive arrow would return at the
        // top of this method and could not reappear when the menu opens.
        child->SetActive(visible);
    }
    if (!visible) {
        return;
    }
    Rect b = button->CanvasRect();
    Rect p = parentRect->CanvasRect();
    // Button, ring and parent are all measured in canvas units, so their positions can be
    // subtracted directly.
    Vec2 centre{b.x + b.width / 2, b.y + b.height / 2};
    // From the middle of the menu's ring out through the button: the arrow stands just beyond
    // the button and points in at it.
    Vec2 out{0, 1};
    if (GameObject* ring = button->gameObject()->Parent()) {
        if (auto* ringRect = ring->GetComponent<RectTransform>()) {
            Rect r = ringRect->CanvasRect();
            Vec2 d{centre.x - (r.x + r.width / 2), centre.y - (r.y + r.height / 2)};
            float len = std::sqrt(d.x * d.x + d.y * d.y);
            // A button practically at the ring's centre gives no direction, and a length of zero
            // could not be divided by, so straight up is kept.
            if (len > 1) {
                // Scaled to length 1: an offset of (30, 40) has length 50 and gives (0.6, 0.8).
                out = {d.x / len, d.y / len};
            }
        }
    }
    // The arrow's pivot is its tip, just off the button's edge; it reaches its length beyond.
    float gap = b.height / 2;
    float length = rt->sizeDelta.y;
    auto onScreen = [&p](Vec2 q) {
        return q.x >= p.x && q.y >= p.y && q.x <= p.x + p.width && q.y <= p.y + p.height;
    };
    // The far end of the arrow. A button centred at (100, 200) and 40 high, with an arrow 60 long
    // and `out` straight up, has its tip at (100, 220) and its tail at (100, 280).
    Vec2 tail{centre.x + out.x * (gap + length), centre.y + out.y * (gap + length)};
    // Only the tail is tested, as it reaches furthest. If the tail above were off the parent's
    // area, the tip would go to (100, 180) and the arrow would lie below it.
    if (!onScreen(tail)) {
        // By the screen's edge: from inside the ring instead, pointing out at the button.
        out = {-out.x, -out.y};
    }
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0.5f, 0};
    // The anchor is the parent's bottom left, so the parent's own corner is taken off the canvas
    // position.
    rt->anchoredPosition = {centre.x + out.x * gap - p.x, centre.y + out.y * gap - p.y};
    // The art points down: turned so that it points against `out`.
    float degrees = std::atan2(-out.x, out.y) * 180.f / 3.14159265f;
    // With `out` straight up the turn is 0 and the arrow points down at the button; with `out` to
    // the right it is -90 and the arrow points left.
    arrow->localEulerAngles = {0, 0, degrees};
}

void TutorialPanel::SnapToSage() {
    if (UILogic* ui = UILogic::Current()) {
        ui->ZoomMinOnSage(0);
    }
}

void TutorialPanel::HoldLessonView() {
    UILogic* ui = UILogic::Current();
    LevelCameraLogic* cam = ui != nullptr ? ui->cameraLogic.Get() : nullptr;
    const Tile* sage = Hub()->tileLogic->sageTile.Get();
    // With no camera logic or no sage tile to measure from, the simpler snap is used instead.
    if (cam == nullptr || sage == nullptr) {
        SnapToSage();
        return;
    }
    // The zoom is set with no travel time in every call, so zooming out or in by hand does not
    // last during these lessons.
    cam->ZoomCamera(cam->zoomMin, 0, false);
    // An open menu keeps its view, and a move already under way is left to finish instead of being
    // started again each frame.
    if (MenuOpen() || cam->IsMoving()) {
        return;
    }
    Vec2 at = sage->gameObject()->Position().XY();
    Vec2 d = at - cam->CurrentPosition();
    // Compared as a square, so offsets up to 0.001 units count as centred and start no move.
    if (d.x * d.x + d.y * d.y > 1e-6f) {
        cam->MoveCamera(at, Hub()->uiConfig->adjustSpeed, false);
    }
}

// --- the build menu as the lessons see it --------------------------------------------------------

bool TutorialPanel::MenuOpen() const {
    const LevelView* view = Hub()->uiLogic.Get();
    return view != nullptr && view->IsBuildMenuOpen();
}

namespace {
BuildMenu* OpenMenu() {
    CanvasLogic* c = UILogic::CurrentCanvas();
    BuildMenu* menu = c != nullptr ? c->buildMenu.Get() : nullptr;
    // A menu that exists but is not on screen counts as none, so its old selection and button
    // positions are not used.
    return menu != nullptr && menu->inScreen ? menu : nullptr;
}
} // namespace

bool TutorialPanel::MenuButtonSelected() const {
    const BuildMenu* menu = OpenMenu();
    return menu != nullptr && menu->selectedButton;
}

RectTransform* TutorialPanel::MenuButton(TileType type) const {
    const BuildMenu* menu = OpenMenu();
    if (menu == nullptr) {
        return nullptr;
    }
    // Holds the address of the menu's own handle, or null for a type the lessons have no arrow
    // for; both that and an empty handle end in a null result.
    const Ref<BuildMenuButton>* button = type == TileType::ROOTS                ? &menu->rootButtonObject
                                         : type == TileType::WATER_EXTRACTOR    ? &menu->waterButtonObject
                                         : type == TileType::NUTRIENT_EXTRACTOR ? &menu->nutrientButtonObject
                                                                                : nullptr;
    const BuildMenuButton* b = button != nullptr ? button->Get() : nullptr;
    return b != nullptr ? b->gameObject()->GetComponent<RectTransform>() : nullptr;
}

void TutorialPanel::HideMenu() {
    if (LevelView* view = Hub()->uiLogic.Get()) {
        view->HideBuildMenu();
    }
}

} // namespace sw
