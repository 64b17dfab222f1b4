/*
 * Builds the loading, pause, victory and defeat screens as object trees under the wrapper it is
 * given. Each builder makes a hidden backdrop, adds the panel component to it and hangs the
 * pictures, texts and buttons below, then returns the panel. Parts the panel has to reach later
 * are stored in its fields as handles, and the buttons call back into it. Those callbacks hold the
 * panel as a bare pointer, so it must live as long as its buttons. Cards that can vary in height
 * are laid out in canvas units from the foot, cards of one size in fractions of it.
 */
#include "ui/LevelScreens.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "ui/ConfigMenus.h"
#include "ui/DefeatPanel.h"
#include "ui/LoadingPanel.h"
#include "ui/MenuKit.h"
#include "ui/PausePanel.h"
#include "ui/UnlockEffect.h"
#include "ui/VictoryPanel.h"

#include <string>

namespace sw {

namespace {

using In = BaseTransitionUI::TransitionUIInType;
using Out = BaseTransitionUI::TransitionUIOutType;

// A full-screen panel that darkens the map a little behind its card.
GameObject* Backdrop(const std::string& name, GameObject* wrapper, float alpha) {
    // Callers add their panel component to this object, so showing or hiding it takes the whole
    // screen along.
    GameObject* g = MenuKit::Rect(name, wrapper, MenuBox::All());
    MenuKit::Image(g, "", false, {0.04f, 0.07f, 0.06f, alpha});
    MenuKit::AddTransition(g, In::fade, Out::fade, 0.5f);
    // Inactive from the start, so a screen can be built ahead of time without appearing before its
    // panel is shown.
    g->SetActive(false);
    return g;
}

// One line of the score's detail: its label left, its value right.
// A line of the score's detail, one of `kDetailLines` sharing the area between the title and the
// foot.
constexpr int kDetailLines = 7;

// Returns the handle of the value, which starts without a text; the caption is handed out too when
// `label` is given. Lines count down from the top while boxes count up from the foot: index 3
// starts 3/7 down, so its row runs from about 0.437 to 0.571. The row takes 94% of its step, and
// the rest is the gap to the next line.
Ref<TextLabel> DetailLine(GameObject* area, int index, TextKey key, Ref<TextLabel>* label = nullptr) {
    const float step = 1.f / kDetailLines;
    float top = step * static_cast<float>(index);
    GameObject* row =
        MenuKit::Rect("Line" + std::to_string(index), area, {0, 1 - top - step * 0.94f, 1, 1 - top});
    TextLabel* name = MenuKit::Label("Label", row, {0, 0, 0.62f, 1}, key, 36);
    name->align = TextLabel::Align::LEFT;
    name->wrap = false;
    if (label != nullptr) {
        *label = Ref<TextLabel>(name);
    }
    TextLabel* value = MenuKit::Text("Value", row, {0.64f, 0, 1, 1}, 38, TextLabel::Align::RIGHT);
    value->wrap = false;
    return Ref<TextLabel>(value);
}

// A medal of the victory: the one shown dim or full, and its bright twin in a glow for a medal
// earned just now.
void Medal(GameObject* row, GameObject* captions, int index, const std::string& sprite, TextKey caption,
           Ref<UIImage>& medal, Ref<UnlockEffect>& unlocked) {
    // Each medal has a third of the row: index 1 runs from 0.333 to 0.667.
    float x = static_cast<float>(index) / 3.f;
    GameObject* slot = MenuKit::Rect("Medal" + std::to_string(index), row, {x, 0, x + 1.f / 3.f, 1});
    UIImage* glow = MenuKit::Picture("Glow", slot, {0.0f, 0.2f, 1.0f, 1.0f}, "menu/glow");
    UIImage* dim = MenuKit::Picture("Medal", slot, {0.2f, 0.3f, 0.8f, 0.95f}, sprite);
    // Only the dim picture gets a transition here; the bright twin and the glow are left to the
    // UnlockEffect, which is given both.
    MenuKit::AddTransition(dim->gameObject(), In::grow, Out::shrink, 0.3f);
    UIImage* bright = MenuKit::Picture("Earned", slot, {0.2f, 0.3f, 0.8f, 0.95f}, sprite);
    auto* fx = slot->AddComponent<UnlockEffect>();
    fx->image = Ref<UIImage>(bright);
    fx->effect = Ref<UIImage>(glow);
    fx->effectAlpha = 0.8f;
    fx->imageWait = 0.1f;
    // Both start hidden, so a medal that was not earned just now shows its dim picture alone.
    glow->gameObject()->SetActive(false);
    bright->gameObject()->SetActive(false);
    // Keeps neighbouring captions apart: the middle one runs from 0.340 to 0.660 instead of
    // filling its third.
    const float inset = 0.02f / 3.f;
    // The caption hangs on the shared `captions` object, not on the slot, so that all three fade
    // as one. Both parents span the same height, so a caption ending at 0.28 stays below its
    // medal, which begins at 0.3.
    TextLabel* label = MenuKit::Label("Caption" + std::to_string(index), captions,
                                      {x + inset, 0, x + 1.f / 3.f - inset, 0.28f}, caption, 28);
    label->color = ConfigMenus::Shared().dimColor;
    medal = Ref<UIImage>(dim);
    unlocked = Ref<UnlockEffect>(fx);
}

} // namespace

LoadingPanel* LevelScreens::BuildLoading(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    // Nearly opaque, unlike the other screens, so hardly anything of the map shows through while
    // loading.
    GameObject* g = Backdrop("LoadingPanel", wrapper, 0.94f);
    auto* panel = g->AddComponent<LoadingPanel>();
    panel->timePerImage = look.loadingTimePerImage;
    panel->timeToStart = look.loadingTimeToStart;
    // All four anchors meet in the middle of the screen, so the size set below is the row's whole
    // size and does not grow with the screen.
    GameObject* row = MenuKit::Rect("Images", g, {0.5f, 0.5f, 0.5f, 0.5f});
    float n = static_cast<float>(look.loadingImages.size());
    const float size = 120, gap = 40;
    auto* rt = row->GetComponent<RectTransform>();
    // Room for n pictures and the gaps between them: three take 3 * 120 + 2 * 40 = 440 units.
    rt->sizeDelta = {n * size + (n - 1) * gap, size};
    rt->anchoredPosition = {0, 60};
    for (size_t k = 0; k < look.loadingImages.size(); ++k) {
        // The divisions by n stay inside the loop, so an empty list of images never reaches them.
        float x0 = static_cast<float>(k) / n;
        GameObject* image = MenuKit::Picture("Image" + std::to_string(k), row,
                                             {x0, 0, x0 + 1 / n, 1, gap / 2, 0}, look.loadingImages[k])
                                ->gameObject();
        MenuKit::AddTransition(image, In::grow, Out::fade, 0.25f);
        // Hidden until its turn; the handles are pushed in the order of the configured list, which
        // is also the order from left to right.
        image->SetActive(false);
        panel->images.push_back(ObjRef(image));
    }
    TextLabel* line = MenuKit::Label("Message", g, {0.1f, 0.35f, 0.9f, 0.45f}, TextKey::Loading_Message, 40);
    line->color = look.dimColor;
    return panel;
}

PausePanel* LevelScreens::BuildPause(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* g = Backdrop("PausePanel", wrapper, 0.55f);
    auto* panel = g->AddComponent<PausePanel>();
    float h = MenuKit::ButtonHeight();
    // Both heights hold four button heights, one for each row that rowAt places: the toggles and
    // the three ways on. Another row needs another h here, or it is taken from the objectives.
    GameObject* card = MenuKit::Card("PauseCard", g, {1000, 600 + 4 * h}, {1000, 700 + 4 * h});
    // In canvas units: the ways on and the toggles are counted up from the card's foot at full
    // size, whatever the card's height, and the objectives share what the title leaves above them.
    const float foot = 30, gap = 28;
    // The foot of a row in canvas units, row 0 being the lowest. With h = 100, row 0 starts at 30
    // and row 3 at 30 + 3 * 128 = 414.
    auto rowAt = [h, foot, gap](int fromFoot) {
        return foot + static_cast<float>(fromFoot) * (h + gap);
    };
    // The time stands 12 units above the toggles: with h = 100 at 414 + 100 + 12 = 526.
    const float timeBottom = rowAt(3) + h + 12, timeHeight = 50;
    TextLabel* title = MenuKit::Label("Title", MenuKit::TopBar("TitleBar", card, 16, 86, 40), MenuBox::All(),
                                      TextKey::Pause_Title, 64);
    title->bold = true;
    // The mode's objectives, each with the medal it earns, and the time played.
    TextLabel* heading = MenuKit::Label("Heading", MenuKit::TopBar("HeadingBar", card, 104, 52, 50),
                                        MenuBox::All(), TextKey::GameMode_Objectives, 38);
    heading->color = look.accentColor;
    // From below the heading, which ends at 104 + 52 = 156, down to 8 units above the time. On a
    // card 600 + 4h high this leaves 256 units whatever h is, because the button heights cancel
    // out.
    GameObject* objectives = MenuKit::Between("Objectives", card, 160, timeBottom + timeHeight + 8, 60);
    // Runs in step with `lines`: the medal at an index belongs to the objective at the same index,
    // so reorder both together.
    const char* medals[3] = {"menu/medal_completed", "menu/medal_altars", "menu/medal_time"};
    Ref<TextLabel>* lines[3] = {&panel->objectiveText, &panel->bonusObjectiveText1,
                                &panel->bonusObjectiveText2};
    // A third each: two lines at full size on the smallest card, as the long objectives of most
    // languages take.
    for (int i = 0; i < 3; ++i) {
        float top = static_cast<float>(i) / 3.f;
        GameObject* row = MenuKit::Rect("Objective" + std::to_string(i + 1), objectives,
                                        {0, 1 - top - 1.f / 3.f, 1, 1 - top});
        MenuKit::Picture("Medal", row, {0, 0.1f, 0.08f, 0.9f}, medals[i]);
        TextLabel* line = MenuKit::Label("Text", row, {0.1f, 0, 1, 1}, TextKey::GameMode_Objectives, 30);
        line->align = TextLabel::Align::LEFT;
        *lines[i] = Ref<TextLabel>(line);
    }
    TextLabel* time = MenuKit::Text(
        "PauseGameTime", MenuKit::BottomBar("TimeBar", card, timeBottom, timeHeight, 50), MenuBox::All(), 34);
    time->color = look.dimColor;
    panel->gameTime = Ref<TextLabel>(time);

    // Sound and music side by side, then the ways on.
    GameObject* toggles = MenuKit::BottomBar("Toggles", card, rowAt(3), h, 60);
    TextLabel* label = nullptr;
    // Leaves the caption it made in `label`, which the next call overwrites. Each handle must
    // therefore be stored right after its own call; stored after both, the sound's handle would
    // point at the music's caption.
    auto toggle = [&label](const std::string& name, GameObject* parent, const MenuBox& box,
                           std::function<void()> f) {
        GameObject* b = MenuKit::Rect(name, parent, box);
        MenuKit::Image(b, "menu/button_dark", true);
        MenuKit::MakeButton(b, std::move(f));
        label = MenuKit::Text("Label", b, {0.06f, 0.12f, 0.94f, 0.92f}, 36);
        label->wrap = false;
    };
    toggle("PauseSound", toggles, {0, 0, 0.48f, 1}, [panel] { panel->SoundButton(); });
    panel->soundButtonText = Ref<TextLabel>(label);
    toggle("PauseMusic", toggles, {0.52f, 0, 1, 1}, [panel] { panel->MusicButton(); });
    panel->musicButtonText = Ref<TextLabel>(label);
    // Listed from top to bottom. `primary` is passed on to TextButton and sets the restart, which
    // loses the level, apart from the other two.
    const struct {
        const char* name;
        TextKey key;
        bool primary;
        std::function<void()> onClick;
    } buttons[3] = {
        {"ContinueButton", TextKey::Pause_Resume, true,
         [panel] {
             panel->ContinueButton();
         }},
        {"PauseSaveQuit", TextKey::Pause_SaveQuit, true,
         [panel] {
             panel->SaveQuitButton();
         }},
        {"PauseRestart", TextKey::Pause_Restart, false,
         [panel] {
             panel->RestartGameButton();
         }},
    };
    // Index 0 goes to row 2 and index 2 to row 0 at the foot, which leaves row 3 to the toggles.
    for (int i = 0; i < 3; ++i) {
        GameObject* bar = MenuKit::BottomBar(std::string(buttons[i].name) + "Bar", card, rowAt(2 - i), h, 0);
        MenuKit::TextButton(buttons[i].name, bar, {0.2f, 0, 0.8f, 1}, buttons[i].key, buttons[i].onClick,
                            buttons[i].primary);
    }

    // The question before a restart, which loses the level.
    GameObject* confirm = MenuKit::Rect("RestartConfirm", g, MenuBox::All());
    // Hung on the backdrop and not on the card, so the veil covers the whole screen, the pause
    // card included.
    MenuKit::Image(confirm, "", false, {0, 0, 0, 0.45f});
    MenuKit::AddTransition(confirm, In::grow, Out::shrink, 0.25f);
    GameObject* box = MenuKit::Card("ConfirmCard", confirm, {760, 260 + h});
    // The button height as a share of this card, so the buttons come out at full size: with h =
    // 100 it is 100 / 360 = 0.278, the buttons run from 0.07 to 0.348 and the question starts at
    // 0.378. The sum must stay the same as in the card's size.
    float ch = h / (260 + h);
    MenuKit::Label("Question", box, {0.06f, ch + 0.1f, 0.94f, 0.92f}, TextKey::Pause_RestartConfirm, 40);
    GameObject* row = MenuKit::Rect("Buttons", box, {0.06f, 0.07f, 0.94f, 0.07f + ch});
    MenuKit::TextButton(
        "RestartNo", row, {0, 0, 0.48f, 1}, TextKey::Common_No, [panel] { panel->RestartGameCancel(); },
        false);
    MenuKit::TextButton("RestartYes", row, {0.52f, 0, 1, 1}, TextKey::Common_Yes,
                        [panel] { panel->RestartGameConfirm(); });
    // Hidden on its own, since the question must stay away when the pause screen opens; the panel
    // gets the handle to bring it up.
    confirm->SetActive(false);
    panel->confirmPanel = ObjRef(confirm);
    return panel;
}

VictoryPanel* LevelScreens::BuildVictory(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    // Two cards share this backdrop, the main one and the score's detail. Each has its own fade,
    // so the panel can swap them while the backdrop stays.
    GameObject* g = Backdrop("VictoryPanel", wrapper, 0.25f);
    auto* panel = g->AddComponent<VictoryPanel>();
    panel->gameTypeSprites = {"menu/logo_classic", "menu/logo_defend", "menu/logo_attack",
                              "menu/logo_exploration", "menu/logo_challenge"};

    GameObject* main = MenuKit::Card("VictoryMain", g, {1000, 1000}, {1000, 1500});
    MenuKit::AddTransition(main, In::fade, Out::fade, 0.3f);
    panel->mainPanel = ObjRef(main);
    // In canvas units from the foot: the two buttons at full size and the score above them,
    // whatever the card's height; the logo, the message and the medals share what is left.
    const float h = MenuKit::ButtonHeight(), foot = 30, gap = 20, scoreHeight = 70;
    // Above both button rows: with h = 100 this is 30 + 2 * 120 = 270. The upper part then starts
    // at 270 + 70 + 10 = 350, which leaves it 650 units on a card 1000 high.
    const float scoreBottom = foot + 2 * (h + gap);
    GameObject* upper = MenuKit::Between("Upper", main, 0, scoreBottom + scoreHeight + 10, 0);
    panel->gameTypeImage =
        Ref<UIImage>(MenuKit::Picture("Logo", upper, {0.38f, 0.70f, 0.62f, 0.955f}, "menu/logo_classic"));
    // Rows count down from the top, while the logo's box counts up from the foot: its 0.70 to
    // 0.955 is 0.045 to 0.30 from the top, so the title at 0.31 comes right under it.
    TextLabel* title =
        MenuKit::Label("Title", upper, MenuBox::Row(0.31f, 0.455f, 30), TextKey::Victory_Title, 72);
    title->bold = true;
    title->color = look.accentColor;
    panel->victoryMessage = Ref<TextLabel>(
        MenuKit::Label("Message", upper, MenuBox::Row(0.455f, 0.63f, 50), TextKey::Victory_Title, 34));
    GameObject* medals = MenuKit::Rect("Medals", upper, MenuBox::Row(0.645f, 0.99f, 50));
    GameObject* captions = MenuKit::Rect("MedalCaptions", medals, MenuBox::All());
    MenuKit::AddTransition(captions, In::fade, Out::fade, 0.3f);
    panel->medalCaptions = ObjRef(captions);
    // The same medals in the same order as the objectives on the pause card.
    Medal(medals, captions, 0, "menu/medal_completed", TextKey::Medal_Completed, panel->achievementComplete,
          panel->achievementUnlockedComplete);
    Medal(medals, captions, 1, "menu/medal_altars", TextKey::Medal_Altars, panel->achievementAltars,
          panel->achievementUnlockedAltars);
    Medal(medals, captions, 2, "menu/medal_time", TextKey::Medal_Time, panel->achievementTime,
          panel->achievementUnlockedTime);
    TextLabel* score = MenuKit::Text(
        "Score", MenuKit::BottomBar("ScoreBar", main, scoreBottom, scoreHeight, 40), MenuBox::All(), 48);
    score->bold = true;
    score->color = look.accentColor;
    panel->scoreValue = Ref<TextLabel>(score);

    // One button and one gap above the continue row, ending a gap below the score: with h = 100 it
    // runs from 150 to 250, and the score starts at 270.
    GameObject* scoreRow = MenuKit::BottomBar("ScoreRow", main, foot + h + gap, h, 0);
    // The button's caption is looked up below by the child name "Label" and used without a null
    // test, so MenuKit has to keep that name.
    Button* details = MenuKit::TextButton(
        "ScoreButton", scoreRow, {0.22f, 0, 0.78f, 1}, TextKey::Victory_ScoreDetails,
        [panel] { panel->ShowScoreDetailPanel(); }, false);
    // The label makes room for the magnifying glass at the left.
    details->gameObject()->FindChild("Label")->GetComponent<RectTransform>()->anchorMin = {0.2f, 0.12f};
    // Ends at 0.18 of the button's width, just short of the label's new left edge at 0.2.
    panel->scoreDetailImage = ObjRef(
        MenuKit::Picture("Magnifier", details->gameObject(), {0.05f, 0.2f, 0.18f, 0.85f}, "menu/magnifier")
            ->gameObject());
    // The two buttons have transitions of their own, apart from the card's fade, so the panel can
    // bring each in separately.
    MenuKit::AddTransition(details->gameObject(), In::grow, Out::shrink, 0.3f);
    panel->scoreButton = ObjRef(details->gameObject());
    GameObject* continueRow = MenuKit::BottomBar("ContinueRow", main, foot, h, 0);
    Button* next = MenuKit::TextButton("VictoryContinue", continueRow, {0.22f, 0, 0.78f, 1},
                                       TextKey::Common_Continue, [panel] { panel->ContinueButton(); });
    MenuKit::AddTransition(next->gameObject(), In::grow, Out::shrink, 0.3f);
    panel->continueButton = ObjRef(next->gameObject());

    // The detail: its lines between the title and, at the foot, the new best and the way back.
    GameObject* detail = MenuKit::Card("ScoreDetail", g, {1000, 1000}, {1000, 1400});
    MenuKit::AddTransition(detail, In::fade, Out::fade, 0.3f);
    TextLabel* heading = MenuKit::Label("Title", MenuKit::TopBar("TitleBar", detail, 20, 100, 30),
                                        MenuBox::All(), TextKey::Victory_ScoreDetails, 56);
    heading->bold = true;
    // With h = 100 the new best starts at 146 and the lines end at 226. A card 1000 high then
    // keeps 1000 - 140 - 226 = 634 units for the lines, about 90 each.
    const float bestBottom = foot + h + 16, bestHeight = 70;
    GameObject* lines = MenuKit::Between("Lines", detail, 140, bestBottom + bestHeight + 10, 80);
    // The indices fill 0 to kDetailLines - 1; a further line needs a larger kDetailLines, or it
    // falls below the area.
    panel->gameTimeText = DetailLine(lines, 0, TextKey::Victory_GameTime);
    panel->baseScoreValue = DetailLine(lines, 1, TextKey::Victory_BaseScore);
    panel->bonusTimeValue = DetailLine(lines, 2, TextKey::Victory_TimeBonus);
    // The one line whose caption is handed to the panel as well as its value, so that the panel
    // can replace the text it is built with.
    panel->altarValue = DetailLine(lines, 3, TextKey::Victory_BaseScore, &panel->altarLabel);
    panel->lostTreesValue = DetailLine(lines, 4, TextKey::Victory_StructuresLost);
    panel->totalScoreValue = DetailLine(lines, 5, TextKey::Victory_TotalScore);
    panel->highScoreValue = DetailLine(lines, 6, TextKey::Victory_HighScore);
    // Has to come after the lines are made, because it uses both handles without a test.
    for (Ref<TextLabel>* accent : {&panel->totalScoreValue, &panel->highScoreValue}) {
        (*accent)->color = look.accentColor;
        (*accent)->bold = true;
    }
    TextLabel* best =
        MenuKit::Label("NewHighScore", MenuKit::BottomBar("BestBar", detail, bestBottom, bestHeight, 40),
                       MenuBox::All(), TextKey::Victory_NewHighScore, 44);
    best->color = look.accentColor;
    best->bold = true;
    // Kept as an object and not as a text: the wording is fixed by its key, so the panel only has
    // to show or hide it.
    panel->newHighScoreLabel = ObjRef(best->gameObject());
    GameObject* backRow = MenuKit::BottomBar("BackRow", detail, foot, h, 0);
    MenuKit::TextButton(
        "ScoreBack", backRow, {0.22f, 0, 0.78f, 1}, TextKey::Common_Back, [panel] { panel->ShowMainPanel(); },
        false);
    // Only the detail starts hidden, so the main card is what appears when the backdrop is first
    // shown.
    detail->SetActive(false);
    panel->scoreDetailPanel = ObjRef(detail);
    return panel;
}

// The simplest of the four: the texts are fixed by their keys, so the panel is given no handles
// and only receives the two buttons' calls.
DefeatPanel* LevelScreens::BuildDefeat(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* g = Backdrop("DefeatPanel", wrapper, 0.35f);
    auto* panel = g->AddComponent<DefeatPanel>();
    float h = MenuKit::ButtonHeight();
    // Given one size only, which is what lets the fractions below stand for fixed heights.
    GameObject* card = MenuKit::Card("DefeatCard", g, {900, 380 + h});
    // With h = 100 this is 100 / 480 = 0.208: the buttons run from 0.05 to 0.258, and the message
    // fills 0.308 to 0.68, where the title begins.
    float bh = h / (380 + h);
    TextLabel* title = MenuKit::Label("Title", card, {0.05f, 0.68f, 0.95f, 0.95f}, TextKey::Defeat_Title, 72);
    title->bold = true;
    title->color = look.textColor;
    TextLabel* message =
        MenuKit::Label("Message", card, {0.07f, bh + 0.10f, 0.93f, 0.68f}, TextKey::Defeat_Message, 34);
    message->color = look.dimColor;
    GameObject* row = MenuKit::Rect("Buttons", card, {0.06f, 0.05f, 0.94f, 0.05f + bh});
    MenuKit::TextButton(
        "DefeatRetry", row, {0, 0, 0.48f, 1}, TextKey::Defeat_Retry, [panel] { panel->RetryButton(); },
        false);
    MenuKit::TextButton("DefeatContinue", row, {0.52f, 0, 1, 1}, TextKey::Common_Continue,
                        [panel] { panel->ContinueButton(); });
    return panel;
}

} // namespace sw
