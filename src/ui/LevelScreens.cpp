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
    GameObject* g = MenuKit::Rect(name, wrapper, MenuBox::All());
    MenuKit::Image(g, "", false, {0.04f, 0.07f, 0.06f, alpha});
    MenuKit::AddTransition(g, In::fade, Out::fade, 0.5f);
    g->SetActive(false);
    return g;
}

// One line of the score's detail: its label left, its value right.
Ref<TextLabel> DetailLine(GameObject* card, int index, TextKey key, Ref<TextLabel>* label = nullptr) {
    float top = 0.15f + 0.085f * static_cast<float>(index);
    GameObject* row =
        MenuKit::Rect("Line" + std::to_string(index), card, {0.08f, 1 - top - 0.08f, 0.92f, 1 - top});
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
    float x = static_cast<float>(index) / 3.f;
    GameObject* slot = MenuKit::Rect("Medal" + std::to_string(index), row, {x, 0, x + 1.f / 3.f, 1});
    UIImage* glow = MenuKit::Picture("Glow", slot, {0.0f, 0.2f, 1.0f, 1.0f}, "menu/glow");
    UIImage* dim = MenuKit::Picture("Medal", slot, {0.2f, 0.3f, 0.8f, 0.95f}, sprite);
    MenuKit::AddTransition(dim->gameObject(), In::grow, Out::shrink, 0.3f);
    UIImage* bright = MenuKit::Picture("Earned", slot, {0.2f, 0.3f, 0.8f, 0.95f}, sprite);
    auto* fx = slot->AddComponent<UnlockEffect>();
    fx->image = Ref<UIImage>(bright);
    fx->effect = Ref<UIImage>(glow);
    fx->effectAlpha = 0.8f;
    fx->imageWait = 0.1f;
    glow->gameObject()->SetActive(false);
    bright->gameObject()->SetActive(false);
    const float inset = 0.02f / 3.f;
    TextLabel* label = MenuKit::Label("Caption" + std::to_string(index), captions,
                                      {x + inset, 0, x + 1.f / 3.f - inset, 0.28f}, caption, 28);
    label->color = ConfigMenus::Shared().dimColor;
    medal = Ref<UIImage>(dim);
    unlocked = Ref<UnlockEffect>(fx);
}

} // namespace

LoadingPanel* LevelScreens::BuildLoading(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* g = Backdrop("LoadingPanel", wrapper, 0.94f);
    auto* panel = g->AddComponent<LoadingPanel>();
    panel->timePerImage = look.loadingTimePerImage;
    panel->timeToStart = look.loadingTimeToStart;
    GameObject* row = MenuKit::Rect("Images", g, {0.5f, 0.5f, 0.5f, 0.5f});
    float n = static_cast<float>(look.loadingImages.size());
    const float size = 120, gap = 40;
    auto* rt = row->GetComponent<RectTransform>();
    rt->sizeDelta = {n * size + (n - 1) * gap, size};
    rt->anchoredPosition = {0, 60};
    for (size_t k = 0; k < look.loadingImages.size(); ++k) {
        float x0 = static_cast<float>(k) / n;
        GameObject* image = MenuKit::Picture("Image" + std::to_string(k), row,
                                             {x0, 0, x0 + 1 / n, 1, gap / 2, 0}, look.loadingImages[k])
                                ->gameObject();
        MenuKit::AddTransition(image, In::grow, Out::fade, 0.25f);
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
    GameObject* card = MenuKit::Card("PauseCard", g, {1000, 600 + 4 * h}, {1000, 900 + 5 * h});
    TextLabel* title = MenuKit::Label("Title", card, MenuBox::Row(0.02f, 0.1f, 40), TextKey::Pause_Title, 64);
    title->bold = true;
    // The mode's objectives, each with the medal it earns, and the time played.
    TextLabel* heading =
        MenuKit::Label("Heading", card, MenuBox::Row(0.10f, 0.16f, 50), TextKey::GameMode_Objectives, 38);
    heading->color = look.accentColor;
    const char* medals[3] = {"menu/medal_completed", "menu/medal_altars", "menu/medal_time"};
    Ref<TextLabel>* lines[3] = {&panel->objectiveText, &panel->bonusObjectiveText1,
                                &panel->bonusObjectiveText2};
    // Each row holds two lines at full size: the long objectives of most languages take two.
    for (int i = 0; i < 3; ++i) {
        float top = 0.17f + 0.08f * static_cast<float>(i);
        GameObject* row = MenuKit::Rect("Objective" + std::to_string(i + 1), card,
                                        {0.06f, 1 - top - 0.08f, 0.94f, 1 - top});
        MenuKit::Picture("Medal", row, {0, 0.05f, 0.08f, 0.95f}, medals[i]);
        TextLabel* line = MenuKit::Label("Text", row, {0.1f, 0, 1, 1}, TextKey::GameMode_Objectives, 30);
        line->align = TextLabel::Align::LEFT;
        *lines[i] = Ref<TextLabel>(line);
    }
    TextLabel* time = MenuKit::Text("PauseGameTime", card, MenuBox::Row(0.42f, 0.47f, 50), 34);
    time->color = look.dimColor;
    panel->gameTime = Ref<TextLabel>(time);

    // Sound and music side by side, then the ways on, counted up from the card's foot.
    float bh = h / (600 + 4 * h);
    auto rowAt = [bh](int fromFoot) {
        return 0.03f + static_cast<float>(fromFoot) * (bh + 0.025f);
    };
    float y = rowAt(3);
    GameObject* toggles = MenuKit::Rect("Toggles", card, {0.06f, y, 0.94f, y + bh});
    TextLabel* label = nullptr;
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
    for (int i = 0; i < 3; ++i) {
        float bottom = rowAt(2 - i);
        MenuKit::TextButton(buttons[i].name, card, {0.2f, bottom, 0.8f, bottom + bh}, buttons[i].key,
                            buttons[i].onClick, buttons[i].primary);
    }

    // The question before a restart, which loses the level.
    GameObject* confirm = MenuKit::Rect("RestartConfirm", g, MenuBox::All());
    MenuKit::Image(confirm, "", false, {0, 0, 0, 0.45f});
    MenuKit::AddTransition(confirm, In::grow, Out::shrink, 0.25f);
    GameObject* box = MenuKit::Card("ConfirmCard", confirm, {760, 260 + h});
    float ch = h / (260 + h);
    MenuKit::Label("Question", box, {0.06f, ch + 0.1f, 0.94f, 0.92f}, TextKey::Pause_RestartConfirm, 40);
    GameObject* row = MenuKit::Rect("Buttons", box, {0.06f, 0.07f, 0.94f, 0.07f + ch});
    MenuKit::TextButton(
        "RestartNo", row, {0, 0, 0.48f, 1}, TextKey::Common_No, [panel] { panel->RestartGameCancel(); },
        false);
    MenuKit::TextButton("RestartYes", row, {0.52f, 0, 1, 1}, TextKey::Common_Yes,
                        [panel] { panel->RestartGameConfirm(); });
    confirm->SetActive(false);
    panel->confirmPanel = ObjRef(confirm);
    return panel;
}

VictoryPanel* LevelScreens::BuildVictory(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* g = Backdrop("VictoryPanel", wrapper, 0.25f);
    auto* panel = g->AddComponent<VictoryPanel>();
    panel->gameTypeSprites = {"menu/logo_classic", "menu/logo_defend", "menu/logo_attack",
                              "menu/logo_exploration", "menu/logo_challenge"};

    GameObject* main = MenuKit::Card("VictoryMain", g, {1000, 1000}, {1000, 1500});
    MenuKit::AddTransition(main, In::fade, Out::fade, 0.3f);
    panel->mainPanel = ObjRef(main);
    panel->gameTypeImage =
        Ref<UIImage>(MenuKit::Picture("Logo", main, {0.38f, 0.80f, 0.62f, 0.97f}, "menu/logo_classic"));
    TextLabel* title =
        MenuKit::Label("Title", main, MenuBox::Row(0.21f, 0.31f, 30), TextKey::Victory_Title, 72);
    title->bold = true;
    title->color = look.accentColor;
    panel->victoryMessage = Ref<TextLabel>(
        MenuKit::Label("Message", main, MenuBox::Row(0.31f, 0.43f, 50), TextKey::Victory_Title, 34));
    GameObject* medals = MenuKit::Rect("Medals", main, MenuBox::Row(0.44f, 0.68f, 50));
    GameObject* captions = MenuKit::Rect("MedalCaptions", medals, MenuBox::All());
    MenuKit::AddTransition(captions, In::fade, Out::fade, 0.3f);
    panel->medalCaptions = ObjRef(captions);
    Medal(medals, captions, 0, "menu/medal_completed", TextKey::Medal_Completed, panel->achievementComplete,
          panel->achievementUnlockedComplete);
    Medal(medals, captions, 1, "menu/medal_altars", TextKey::Medal_Altars, panel->achievementAltars,
          panel->achievementUnlockedAltars);
    Medal(medals, captions, 2, "menu/medal_time", TextKey::Medal_Time, panel->achievementTime,
          panel->achievementUnlockedTime);
    TextLabel* score = MenuKit::Text("Score", main, MenuBox::Row(0.69f, 0.77f, 40), 48);
    score->bold = true;
    score->color = look.accentColor;
    panel->scoreValue = Ref<TextLabel>(score);

    float h = MenuKit::ButtonHeight() / 1000.f;
    GameObject* scoreRow = MenuKit::Rect("ScoreRow", main, {0.22f, 0.14f, 0.78f, 0.14f + h});
    Button* details = MenuKit::TextButton(
        "ScoreButton", scoreRow, MenuBox::All(), TextKey::Victory_ScoreDetails,
        [panel] { panel->ShowScoreDetailPanel(); }, false);
    // The label makes room for the magnifying glass at the left.
    details->gameObject()->FindChild("Label")->GetComponent<RectTransform>()->anchorMin = {0.2f, 0.12f};
    panel->scoreDetailImage = ObjRef(
        MenuKit::Picture("Magnifier", details->gameObject(), {0.05f, 0.2f, 0.18f, 0.85f}, "menu/magnifier")
            ->gameObject());
    MenuKit::AddTransition(details->gameObject(), In::grow, Out::shrink, 0.3f);
    panel->scoreButton = ObjRef(details->gameObject());
    GameObject* continueRow = MenuKit::Rect("ContinueRow", main, {0.22f, 0.03f, 0.78f, 0.03f + h});
    Button* next = MenuKit::TextButton("VictoryContinue", continueRow, MenuBox::All(),
                                       TextKey::Common_Continue, [panel] { panel->ContinueButton(); });
    MenuKit::AddTransition(next->gameObject(), In::grow, Out::shrink, 0.3f);
    panel->continueButton = ObjRef(next->gameObject());

    GameObject* detail = MenuKit::Card("ScoreDetail", g, {1000, 1000}, {1000, 1400});
    MenuKit::AddTransition(detail, In::fade, Out::fade, 0.3f);
    TextLabel* heading =
        MenuKit::Label("Title", detail, MenuBox::Row(0.03f, 0.12f, 30), TextKey::Victory_ScoreDetails, 56);
    heading->bold = true;
    panel->gameTimeText = DetailLine(detail, 0, TextKey::Victory_GameTime);
    panel->baseScoreValue = DetailLine(detail, 1, TextKey::Victory_BaseScore);
    panel->bonusTimeValue = DetailLine(detail, 2, TextKey::Victory_TimeBonus);
    panel->altarValue = DetailLine(detail, 3, TextKey::Victory_BaseScore, &panel->altarLabel);
    panel->lostTreesValue = DetailLine(detail, 4, TextKey::Victory_StructuresLost);
    panel->totalScoreValue = DetailLine(detail, 5, TextKey::Victory_TotalScore);
    panel->highScoreValue = DetailLine(detail, 6, TextKey::Victory_HighScore);
    for (Ref<TextLabel>* accent : {&panel->totalScoreValue, &panel->highScoreValue}) {
        (*accent)->color = look.accentColor;
        (*accent)->bold = true;
    }
    TextLabel* best = MenuKit::Label("NewHighScore", detail, MenuBox::Row(0.77f, 0.85f, 40),
                                     TextKey::Victory_NewHighScore, 44);
    best->color = look.accentColor;
    best->bold = true;
    panel->newHighScoreLabel = ObjRef(best->gameObject());
    GameObject* backRow = MenuKit::Rect("BackRow", detail, {0.22f, 0.03f, 0.78f, 0.03f + h});
    MenuKit::TextButton(
        "ScoreBack", backRow, MenuBox::All(), TextKey::Common_Back, [panel] { panel->ShowMainPanel(); },
        false);
    detail->SetActive(false);
    panel->scoreDetailPanel = ObjRef(detail);
    return panel;
}

DefeatPanel* LevelScreens::BuildDefeat(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* g = Backdrop("DefeatPanel", wrapper, 0.35f);
    auto* panel = g->AddComponent<DefeatPanel>();
    float h = MenuKit::ButtonHeight();
    GameObject* card = MenuKit::Card("DefeatCard", g, {900, 380 + h});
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
