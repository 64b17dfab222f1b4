/*
 * Builds the whole main menu in code: the title, six screens and the question before a new game.
 * Build makes the root object with its MainMenuPanel, then one builder per screen creates the
 * objects, adds the screen's panel component, stores references to the parts the panel changes
 * later and hands the panel back to be stored in the root. Buttons call either their own panel or
 * a Show...Panel method of the MainMenuPanel, with true so that the press clicks. The callbacks
 * hold plain pointers to those components, which therefore have to live as long as the buttons.
 * Nothing is shown here; MainMenuPanel::Show does that.
 */
#include "ui/MainMenuScreens.h"

#include "core/TextLanguage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "text/ConfigTexts.h"
#include "text/TextLanguageCodes.h"
#include "ui/ConfigMenus.h"
#include "ui/ControlsPanel.h"
#include "ui/FirstMenuPanel.h"
#include "ui/FitRect.h"
#include "ui/GameModeButton.h"
#include "ui/GameModePanel.h"
#include "ui/GameTypeButton.h"
#include "ui/GameTypePanel.h"
#include "ui/LanguagePanel.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuGrid.h"
#include "ui/MenuKit.h"
#include "ui/SettingsPanel.h"
#include "ui/UnlockEffect.h"

#include <string>

namespace sw {

namespace {

using In = BaseTransitionUI::TransitionUIInType;
using Out = BaseTransitionUI::TransitionUIOutType;

// Where the screens lie in the menu: under the title, or over the whole height.
const MenuBox kUnderTitle{0, 0.02f, 1, 0.74f};
// Reaches over the title's place, so MainMenuPanel hides the title for the screens that use it.
// kUnderTitle stops at 0.74, just below the title panel, which starts at 0.75.
const MenuBox kFull{0, 0.02f, 1, 0.98f};

// Indexed by the integer value of GameType, so the order has to follow that enum. BuildGameModes
// copies the same order into familyIcons.
const char* kFamilyLogos[5] = {"menu/logo_classic", "menu/logo_defend", "menu/logo_exploration",
                               "menu/logo_attack", "menu/logo_challenge"};

// The box is in fractions of the menu's size and replaces the anchors MenuKit::Screen set, so the
// screen follows the canvas when its size changes.
GameObject* ScreenIn(const std::string& name, GameObject* menu, const MenuBox& box) {
    GameObject* screen = MenuKit::Screen(name, menu);
    auto* rt = screen->GetComponent<RectTransform>();
    rt->anchorMin = {box.x0, box.y0};
    rt->anchorMax = {box.x1, box.y1};
    return screen;
}

// Card layout, in canvas units: the space around a card's content, its title's height, the
// gap between buttons.
constexpr float kPad = 36;
constexpr float kTitle = 96;
constexpr float kGap = 18;

// A card of a list of buttons between an optional title and an optional back button, as tall as
// its shown buttons need. Answers the list.
GameObject* ListCard(const std::string& name, GameObject* screen, float width, int maxButtons, bool title,
                     bool back, int columnsWide = 1) {
    float h = MenuKit::ButtonHeight();
    // With a title the list starts 36 + 96 = 132 units below the card's top, without one at 36. A
    // back button of height h takes 36 + h + 36 at the bottom. CardTitle and BackBar rely on these
    // two spaces.
    float top = kPad + (title ? kTitle : 0);
    float bottom = kPad + (back ? h + kPad : 0);
    // The height for four buttons is a starting value; the FitRect set up below decides the real
    // one.
    GameObject* card = MenuKit::Card(name, screen, {width, top + bottom + 4 * h});
    auto* grid = MenuKit::Between("List", card, top, bottom, kPad + 8)->AddComponent<MenuGrid>();
    grid->columnsWide = columnsWide;
    grid->columnsTall = 1;
    grid->spacing = kGap;
    grid->maxCellHeight = h;
    auto* fit = card->GetComponent<FitRect>();
    // Upper limit for the card when the buttons stand in one column. The six of the first menu
    // give 36 + 36 + 6 * (h + 18) = 6h + 180. One gap more is counted than lies between the
    // buttons, which leaves 18 units spare.
    fit->maxSize.y = top + bottom + static_cast<float>(maxButtons) * (h + kGap);
    // Through this link the card follows the number of buttons on show; listPadding is the part of
    // its height that is not list.
    fit->list = Ref<MenuGrid>(grid);
    fit->listPadding = top + bottom;
    // The list is a direct child of the card, so callers who need the card take Parent() of this
    // result.
    return grid->gameObject();
}

// For a card from ListCard with `title` set. The bar starts at 36 * 0.6 = 21.6 and is 96 high, so
// it ends at 117.6, above the list's start at 132.
void CardTitle(GameObject* card, TextKey key) {
    MenuKit::Label("Title", MenuKit::TopBar("TitleBar", card, kPad * 0.6f, kTitle, kPad), MenuBox::All(), key,
                   56)
        ->bold = true;
}

// For a card from ListCard with `back` set, which keeps 36 + h + 36 free at the bottom for this
// bar. The side margin is the list's own, so the back button lines up with the buttons above.
GameObject* BackBar(GameObject* card) {
    return MenuKit::BottomBar("Buttons", card, kPad, MenuKit::ButtonHeight(), kPad + 8);
}

// A button with a label the code writes (a composed or upper-case text).
Button* PlainButton(const std::string& name, GameObject* parent, std::function<void()> onClick,
                    TextLabel** label, bool primary = true) {
    // No text key goes to the label, so the panel has to write its text. `label` must not be null:
    // the new label is handed back through it.
    GameObject* g = MenuKit::Rect(name, parent, MenuBox::All());
    MenuKit::Image(g, primary ? "ui/button" : "menu/button_dark", true);
    Button* b = MenuKit::MakeButton(g, std::move(onClick));
    *label = MenuKit::Text("Label", g, {0.06f, 0.12f, 0.94f, 0.92f}, 40);
    (*label)->wrap = false;
    return b;
}

// The row of a card's bottom edge with a back button on the left and, when given, an action on
// the right.
GameObject* BottomRow(GameObject* card, float height) {
    // Here `height` is a fraction of the card, not canvas units as in BackBar. With 0.11 the row
    // reaches from 0.03 to 0.14 of the card's height, counted from the bottom, and the content
    // above must end before that.
    return MenuKit::Rect("Buttons", card, {0.05f, 0.03f, 0.95f, 0.03f + height});
}

Ref<TextLabel> LabelRef(TextLabel* l) {
    return Ref<TextLabel>(l);
}

GameObject* BuildTitle(GameObject* menu) {
    GameObject* title = MenuKit::Rect("TitlePanel", menu, {0, 0.75f, 1, 0.98f});
    MenuKit::AddTransition(title, In::down, Out::fade);
    GameObject* card = MenuKit::Card("TitleCard", title, {1100, 300});
    MenuKit::Label("Name", card, {0.04f, 0.38f, 0.96f, 0.95f}, TextKey::Title_Name, 96)->bold = true;
    TextLabel* tagline =
        MenuKit::Label("Tagline", card, {0.06f, 0.08f, 0.94f, 0.38f}, TextKey::Title_Tagline, 40);
    tagline->color = ConfigMenus::Shared().dimColor;
    // Stays off until MainMenuPanel::HidePanels(false) asks for it.
    title->SetActive(false);
    return title;
}

// The buttons stand in the list in the order they are made here. Those the panel may have to show
// or hide by itself are kept in its fields; New Game and Settings are not kept.
FirstMenuPanel* BuildFirstMenu(GameObject* menu, MainMenuPanel* main) {
    GameObject* screen = ScreenIn("FirstMenuPanel", menu, kUnderTitle);
    auto* panel = screen->AddComponent<FirstMenuPanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    // Six is the number of buttons added below; a further one needs a higher number here, or the
    // card's limit is too low for the full list.
    GameObject* items = ListCard("FirstMenuCard", screen, 720, 6, false, false);
    panel->continueButton = ObjRef(
        MenuKit::TextButton("FirstMenuContinue", items, MenuBox::All(), TextKey::FirstMenu_Continue, [panel] {
            panel->ContinueButton();
        })->gameObject());
    MenuKit::TextButton("FirstMenuNewGame", items, MenuBox::All(), TextKey::FirstMenu_NewGame,
                        [panel] { panel->NewGameButton(); });
    panel->achievementsButton =
        ObjRef(MenuKit::TextButton("FirstMenuAchievements", items, MenuBox::All(),
                                   TextKey::FirstMenu_Achievements, [panel] { panel->ShowAchievements(); })
                   ->gameObject());
    panel->leaderboardsButton =
        ObjRef(MenuKit::TextButton("FirstMenuLeaderboards", items, MenuBox::All(),
                                   TextKey::FirstMenu_Leaderboards, [panel] { panel->ShowLeaderBoard(); })
                   ->gameObject());
    MenuKit::TextButton("FirstMenuSettings", items, MenuBox::All(), TextKey::FirstMenu_Settings,
                        [panel] { panel->SettingsButton(); });
    panel->exitButton = ObjRef(MenuKit::TextButton(
                                   "FirstMenuExit", items, MenuBox::All(), TextKey::FirstMenu_Exit,
                                   [panel] { panel->Exit(); }, false)
                                   ->gameObject());

    // The question before a new game replaces the one that could be continued. It dims the whole
    // menu, title included, not only the first menu's place under the title.
    GameObject* confirm = MenuKit::Rect("NewGameConfirm", menu, MenuBox::All());
    MenuKit::Image(confirm, "", false, {0, 0, 0, 0.45f});
    MenuKit::AddTransition(confirm, In::grow, Out::shrink, 0.25f);
    // The row made below takes the card from 0.03 to 0.35 of its height, and the question starts
    // at 0.42, so the two do not meet.
    GameObject* box = MenuKit::Card("ConfirmCard", confirm, {760, 440});
    panel->confirmText = ObjRef(
        MenuKit::Label("Question", box, {0.06f, 0.42f, 0.94f, 0.92f}, TextKey::FirstMenu_ConfirmNewGame, 40)
            ->gameObject());
    GameObject* row = BottomRow(box, 0.32f);
    // Confirm gets the answer in both cases, so the panel can close the question on No as well.
    MenuKit::TextButton(
        "NewGameNo", row, {0, 0, 0.48f, 1}, TextKey::Common_No, [panel] { panel->Confirm(false); }, false);
    MenuKit::TextButton("NewGameYes", row, {0.52f, 0, 1, 1}, TextKey::Common_Yes,
                        [panel] { panel->Confirm(true); });
    confirm->SetActive(false);
    // The question hangs from the menu and not from the first menu's screen, so switching that
    // screen off does not hide it. The panel needs this reference to open and close it.
    panel->confirmPanel = ObjRef(confirm);
    return panel;
}

// The medal, lock and percentage are made for each family alike; the GameTypeButton holds them to
// show what fits the player's progress.
GameTypeButton* BuildFamily(const std::string& name, GameObject* grid, GameType type, MainMenuPanel* main,
                            GameTypePanel* panel) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* g = MenuKit::Rect(name, grid, MenuBox::All());
    MenuKit::Image(g, "menu/card", true);
    auto* button = g->AddComponent<GameTypeButton>();
    button->mainMenuPanel = Ref<MainMenuPanel>(main);
    button->gameTypePanel = Ref<GameTypePanel>(panel);
    button->gameType = type;
    // The callback's pointer is to a component on the same object as the Button, so the two go
    // together.
    MenuKit::MakeButton(g, [button] { button->Select(); });
    // The type's value picks the picture, so a GameType outside 0 to 4 would read past the end of
    // kFamilyLogos.
    button->logo = Ref<UIImage>(
        MenuKit::Picture("Logo", g, {0.12f, 0.36f, 0.88f, 0.94f}, kFamilyLogos[static_cast<int>(type)]));
    MenuKit::Label("Name", g, {0.05f, 0.06f, 0.95f, 0.34f}, ConfigTexts::Shared().GetGameTypeName(type), 40);
    // Lies over the middle of the logo and has its own transition, so the lock can come and go
    // without touching the rest of the button.
    GameObject* lock = MenuKit::Picture("Lock", g, {0.34f, 0.46f, 0.66f, 0.84f}, "menu/lock")->gameObject();
    MenuKit::AddTransition(lock, In::grow, Out::shrink, 0.4f);
    button->lockIcon = ObjRef(lock);
    button->medalIcon = ObjRef(
        MenuKit::Picture("Medal", g, {0.66f, 0.66f, 0.96f, 0.96f}, "menu/medal_completed")->gameObject());
    // Shares the medal's corner: 0.60 to 0.97 across against the medal's 0.66 to 0.96. Shown
    // together, the two would cover each other.
    TextLabel* percent =
        MenuKit::Text("Percent", g, {0.60f, 0.74f, 0.97f, 0.95f}, 36, TextLabel::Align::RIGHT);
    percent->color = look.accentColor;
    percent->bold = true;
    button->percentText = Ref<TextLabel>(percent);
    return button;
}

GameTypePanel* BuildGameTypes(GameObject* menu, MainMenuPanel* main) {
    GameObject* screen = ScreenIn("GameTypePanel", menu, kFull);
    auto* panel = screen->AddComponent<GameTypePanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    // Two sizes, for a wide and for a tall canvas; the grid's columnsWide and columnsTall go with
    // them.
    GameObject* card = MenuKit::Card("GameTypeCard", screen, {1760, 900}, {1000, 1800});
    MenuKit::Label("Title", card, MenuBox::Row(0.03f, 0.13f, 30), TextKey::GameType_Title, 60)->bold = true;
    auto* grid = MenuKit::Rect("Families", card, MenuBox::Row(0.15f, 0.84f, 36))->AddComponent<MenuGrid>();
    // On a wide canvas the five families stand in one row. In two columns they need three rows:
    // 0.69 of the 1800 high card is 1242, and less two gaps of 24 that leaves 398 a row, under the
    // limit of 460.
    grid->columnsWide = 5;
    grid->columnsTall = 2;
    grid->spacing = 24;
    grid->maxCellHeight = 460;
    GameObject* g = grid->gameObject();
    // The object names differ per family because input scripts find a button by its name. The
    // GameType passed has to match the field it is stored in.
    panel->classicButton =
        Ref<GameTypeButton>(BuildFamily("GameTypeClassic", g, GameType::CLASSIC, main, panel));
    panel->defendButton =
        Ref<GameTypeButton>(BuildFamily("GameTypeDefend", g, GameType::DEFEND, main, panel));
    panel->explorationButton =
        Ref<GameTypeButton>(BuildFamily("GameTypeExploration", g, GameType::EXPLORATION, main, panel));
    panel->attackButton =
        Ref<GameTypeButton>(BuildFamily("GameTypeAttack", g, GameType::ATTACK, main, panel));
    panel->challengeButton =
        Ref<GameTypeButton>(BuildFamily("GameTypeChallenge", g, GameType::CHALLENGE, main, panel));
    GameObject* row = BottomRow(card, 0.11f);
    MenuKit::TextButton(
        "GameTypeBack", row, {0.3f, 0, 0.7f, 1}, TextKey::Common_Back,
        [main] { main->ShowFirstMenuPanel(true); }, false);
    return panel;
}

// Makes one mode's button with its icon, name, three marks and unlock effect. Icon and name start
// the same for every mode; iconImage and nameText are the handles through which the mode's own are
// set.
GameModeButton* BuildMode(const std::string& name, GameObject* grid, MainMenuPanel* main,
                          GameModePanel* panel) {
    GameObject* g = MenuKit::Rect(name, grid, MenuBox::All());
    MenuKit::Image(g, "menu/card", true);
    auto* mode = g->AddComponent<GameModeButton>();
    mode->mainMenuPanel = Ref<MainMenuPanel>(main);
    mode->gameModePanel = Ref<GameModePanel>(panel);
    mode->button = Ref<Button>(MenuKit::MakeButton(g, [mode] { mode->Select(); }));
    // The glow of a newly opened mode, behind its icon, and the badge that stays.
    UIImage* glow = MenuKit::Picture("Glow", g, {0.1f, 0.28f, 0.9f, 1.0f}, "menu/glow");
    UIImage* badge = MenuKit::Picture("New", g, {0.72f, 0.70f, 0.96f, 0.96f}, "menu/new_badge");
    // The effect drives two pictures, the glow and the badge, and sits on the button's own object,
    // so it runs only while that mode is switched on.
    auto* fx = g->AddComponent<UnlockEffect>();
    fx->effect = Ref<UIImage>(glow);
    fx->image = Ref<UIImage>(badge);
    fx->effectAlpha = 0.6f;
    mode->unlockEffect = Ref<UnlockEffect>(fx);
    // Made after the glow, which is what puts it in front. The lock is just the first picture.
    UIImage* iconImage = MenuKit::Picture("Icon", g, {0.25f, 0.40f, 0.75f, 0.92f}, "menu/lock");
    MenuKit::AddTransition(iconImage->gameObject(), In::grow, Out::shrink, 0.3f);
    mode->iconImage = Ref<UIImage>(iconImage);
    mode->nameText =
        LabelRef(MenuKit::Label("Name", g, {0.05f, 0.18f, 0.95f, 0.40f}, TextKey::GameMode_Normal, 38));
    const char* marks[3] = {"menu/medal_completed", "menu/medal_altars", "menu/medal_time"};
    // Runs parallel to `marks`: completed, first bonus, second bonus. Changing the order of one
    // array without the other would put a medal on the wrong goal.
    ObjRef* refs[3] = {&mode->completedObject, &mode->bonus1Object, &mode->bonus2Object};
    for (int i = 0; i < 3; ++i) {
        // The marks lie side by side from 0.2, 0.4 and 0.6, each 0.2 wide, so the row ends at 0.8
        // and is centred on the button.
        float x = 0.2f + 0.2f * static_cast<float>(i);
        GameObject* m = MenuKit::Picture(std::string("Mark") + std::to_string(i), g,
                                         {x, 0.03f, x + 0.2f, 0.18f}, marks[i])
                            ->gameObject();
        MenuKit::AddTransition(m, In::grow, Out::shrink, 0.3f);
        *refs[i] = ObjRef(m);
    }
    // A mode starts switched off, since the grid holds the buttons of several families and just
    // those of the chosen one may show.
    g->SetActive(false);
    return mode;
}

GameModePanel* BuildGameModes(GameObject* menu, MainMenuPanel* main) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* screen = ScreenIn("GameModePanel", menu, kFull);
    auto* panel = screen->AddComponent<GameModePanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    // Picture names the panel puts on the buttons later. The unselected one is the picture
    // BuildMode starts with, so a fresh button already looks unselected;
    // MainMenuPanel::RefreshProgress uses the selected one to mark a mode again.
    panel->gameModeLockedIcon = "menu/lock";
    panel->unselectedModeImage = "menu/card";
    panel->selectedModeImage = "menu/card_selected";
    // Keeps the order of GameType, as in kFamilyLogos.
    for (int t = 0; t < 5; ++t) {
        panel->familyIcons[static_cast<size_t>(t)] = kFamilyLogos[t];
    }
    GameObject* card = MenuKit::Card("GameModeCard", screen, {1500, 980}, {1000, 1700});
    // The Classic name is a first text; titleText lets the panel put the chosen family's name
    // there.
    TextLabel* title =
        MenuKit::Label("Title", card, MenuBox::Row(0.02f, 0.11f, 30), TextKey::GameType_Classic, 60);
    title->bold = true;
    panel->titleText = Ref<TextLabel>(title);

    // One grid holds eleven buttons in three sets: three modes, two modes and six challenges. With
    // three columns the largest set needs two rows.
    auto* grid = MenuKit::Rect("Modes", card, MenuBox::Row(0.12f, 0.52f, 36))->AddComponent<MenuGrid>();
    grid->columnsWide = 3;
    grid->columnsTall = 3;
    grid->spacing = 20;
    // Matters when there is room to spare: on the 1700 high card the grid gets 0.40 * 1700 = 680,
    // and two rows with a gap of 20 could be 330 high each, but stop at 300.
    grid->maxCellHeight = 300;
    GameObject* g = grid->gameObject();
    panel->easyButton_three = Ref<GameModeButton>(BuildMode("ModeEasy", g, main, panel));
    panel->normalButton_three = Ref<GameModeButton>(BuildMode("ModeNormal", g, main, panel));
    panel->hardButton_three = Ref<GameModeButton>(BuildMode("ModeHard", g, main, panel));
    // The set of two has its own Normal and Hard buttons, with a 2 in their names so that they are
    // not taken for those of the set of three.
    panel->normalButton_two = Ref<GameModeButton>(BuildMode("ModeNormal2", g, main, panel));
    panel->hardButton_two = Ref<GameModeButton>(BuildMode("ModeHard2", g, main, panel));
    // Pointers to the panel's own fields, so the loop can fill them. Index 0 goes with
    // challenge1Button and the name ModeChallenge1.
    Ref<GameModeButton>* challenges[6] = {&panel->challenge1Button, &panel->challenge2Button,
                                          &panel->challenge3Button, &panel->challenge4Button,
                                          &panel->challenge5Button, &panel->challenge6Button};
    for (int i = 0; i < 6; ++i) {
        *challenges[i] =
            Ref<GameModeButton>(BuildMode("ModeChallenge" + std::to_string(i + 1), g, main, panel));
    }

    // The selected mode: its three objectives with their medals, or why it is locked.
    GameObject* description = MenuKit::Rect("Description", card, MenuBox::Row(0.54f, 0.86f, 36));
    MenuKit::AddTransition(description, In::fade, Out::fade, 0.25f);
    TextLabel* heading =
        MenuKit::Label("Heading", description, {0, 0.76f, 1, 1}, TextKey::GameMode_Objectives, 40);
    heading->color = look.accentColor;
    const char* medals[3] = {"menu/medal_completed", "menu/medal_altars", "menu/medal_time"};
    Ref<TextLabel>* lines[3] = {&panel->gameModeObjective1Text, &panel->gameModeObjective2Text,
                                &panel->gameModeObjective3Text};
    for (int i = 0; i < 3; ++i) {
        // The lines start at 0.74, 0.49 and 0.24 and are 0.24 high, so they end at 0.50, 0.25 and
        // 0, with 0.01 between them. The heading above begins at 0.76.
        float top = 0.74f - 0.25f * static_cast<float>(i);
        MenuKit::Picture(std::string("ObjectiveMedal") + std::to_string(i), description,
                         {0, top - 0.22f, 0.07f, top}, medals[i]);
        // The text is a first one, the same on the three lines; the panel keeps the labels to
        // write the mode's objectives into them.
        TextLabel* line = MenuKit::Label(std::string("Objective") + std::to_string(i + 1), description,
                                         {0.09f, top - 0.24f, 1, top}, TextKey::GameMode_Objectives, 32);
        line->align = TextLabel::Align::LEFT;
        *lines[i] = Ref<TextLabel>(line);
    }
    // Has to start switched off, like the locked text below: MainMenuPanel::RefreshProgress takes
    // either one being active as the sign that a mode is chosen.
    description->SetActive(false);
    panel->descriptionPanel = ObjRef(description);
    // Lies in the description's place, 0.58 to 0.84 within 0.54 to 0.86, so the panel must not
    // show both at once.
    TextLabel* locked =
        MenuKit::Label("Locked", card, MenuBox::Row(0.58f, 0.84f, 60), TextKey::Common_Locked, 38);
    locked->color = look.dimColor;
    MenuKit::AddTransition(locked->gameObject(), In::fade, Out::fade, 0.25f);
    locked->gameObject()->SetActive(false);
    panel->gameModeLockedText = Ref<TextLabel>(locked);

    GameObject* row = BottomRow(card, 0.10f);
    MenuKit::TextButton(
        "GameModeBack", row, {0, 0, 0.4f, 1}, TextKey::Common_Back, [main] { main->ShowGameTypePanel(true); },
        false);
    Button* play = MenuKit::TextButton("GameModePlay", row, {0.6f, 0, 1, 1}, TextKey::Common_Play,
                                       [panel] { panel->SelectGameModeAndPlay(); });
    // Button and picture are one object here; the panel has a field for each, and both have to be
    // set.
    panel->gameModeSelectButton = ObjRef(play->gameObject());
    panel->gameModeSelectButtonImage = ObjRef(play->gameObject());
    // Relies on MenuKit::TextButton naming its text child "Label". If that name changes, this line
    // and the like ones for the controls and the languages must change too.
    panel->gameModeSelectButtonText =
        Ref<TextLabel>(play->gameObject()->FindChild("Label")->GetComponent<TextLabel>());
    return panel;
}

SettingsPanel* BuildSettings(GameObject* menu, MainMenuPanel* main) {
    GameObject* screen = ScreenIn("SettingsPanel", menu, kFull);
    auto* panel = screen->AddComponent<SettingsPanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    // Room for the five buttons below plus title and back button: 132 + (h + 72) + 5 * (h + 18) =
    // 6h + 294 at most.
    GameObject* items = ListCard("SettingsCard", screen, 760, 5, true, true);
    GameObject* card = items->Parent();
    CardTitle(card, TextKey::FirstMenu_Settings);
    // Reused by the three calls below. Each call overwrites it, so the label must be stored in the
    // panel before the next button is made.
    TextLabel* label = nullptr;
    PlainButton(
        "SettingsSound", items, [panel] { panel->SoundButton(); }, &label);
    panel->soundButtonText = Ref<TextLabel>(label);
    PlainButton(
        "SettingsMusic", items, [panel] { panel->MusicButton(); }, &label);
    panel->musicButtonText = Ref<TextLabel>(label);
    Button* screenButton = PlainButton(
        "SettingsScreen", items, [panel] { panel->ChangeResolution(); }, &label);
    // Kept, as controlsButton is, so the panel can take the whole button out of the list and the
    // card can close up.
    panel->resolutionButton = ObjRef(screenButton->gameObject());
    panel->resolutionText = Ref<TextLabel>(label);
    panel->controlsButton = ObjRef(
        MenuKit::TextButton("SettingsControls", items, MenuBox::All(), TextKey::Controls_Title, [main] {
            main->ShowControlPanel(true);
        })->gameObject());
    MenuKit::TextButton("SettingsLanguage", items, MenuBox::All(), TextKey::Language_Title,
                        [main] { main->ShowLanguagePanel(true); });
    // Goes to the first menu directly, through the MainMenuPanel; the settings panel has no part
    // in it.
    MenuKit::TextButton(
        "SettingsBack", BackBar(card), {0.2f, 0, 0.8f, 1}, TextKey::Common_Back,
        [main] { main->ShowFirstMenuPanel(true); }, false);
    return panel;
}

ControlsPanel* BuildControls(GameObject* menu, MainMenuPanel* main) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* screen = ScreenIn("ControlsPanel", menu, kFull);
    auto* panel = screen->AddComponent<ControlsPanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    // The same two pictures as for the modes. Both choices start with the unselected one, so the
    // panel has to mark the current choice when it shows.
    panel->unselectedControlImage = "menu/card";
    panel->selectedControlImage = "menu/card_selected";
    GameObject* card = MenuKit::Card("ControlsCard", screen, {1200, 940}, {1000, 1500});
    MenuKit::Label("Title", card, MenuBox::Row(0.03f, 0.13f, 30), TextKey::Controls_Title, 56)->bold = true;
    GameObject* choices = MenuKit::Rect("Choices", card, MenuBox::Row(0.15f, 0.55f, 40));
    struct Choice {
        const char* name;
        const char* picture;
        TextKey caption;
        bool mobile;
    };
    // `mobile` decides both what a press calls and which field of the panel gets the background,
    // so the two cannot get out of step.
    const Choice list[2] = {{"ControlsTouch", "menu/controls_touch", TextKey::Controls_Touch, true},
                            {"ControlsMouse", "menu/controls_mouse", TextKey::Controls_Mouse, false}};
    for (int i = 0; i < 2; ++i) {
        const Choice& c = list[i];
        // The first choice covers 0 to 0.46 and the second 0.54 to 1, with 0.08 between them.
        float x = i == 0 ? 0.f : 0.54f;
        GameObject* g = MenuKit::Rect(c.name, choices, {x, 0, x + 0.46f, 1});
        UIImage* background = MenuKit::Image(g, "menu/card", true);
        // Copies the flag, because `list` and `c` are gone by the time the button is pressed.
        MenuKit::MakeButton(g, [panel, mobile = c.mobile] {
            mobile ? panel->SelectControlsMobile() : panel->SelectControlsPC();
        });
        MenuKit::Picture("Picture", g, {0.1f, 0.28f, 0.9f, 0.95f}, c.picture);
        MenuKit::Label("Caption", g, {0.05f, 0.04f, 0.95f, 0.27f}, c.caption, 40);
        (c.mobile ? panel->controlsMobileButtonImage : panel->controlsPcButtonImage) =
            Ref<UIImage>(background);
    }
    // The title's key is a first text; the panel keeps the label to describe the chosen controls.
    TextLabel* description = MenuKit::Label("ControlsDescription", card, MenuBox::Row(0.57f, 0.85f, 44),
                                            TextKey::Controls_Title, 34);
    description->color = look.dimColor;
    MenuKit::AddTransition(description->gameObject(), In::fade, Out::fade, 0.3f)->transitionInWait = 0.2f;
    panel->controlsDescription = Ref<TextLabel>(description);
    GameObject* row = BottomRow(card, 0.10f);
    MenuKit::TextButton(
        "ControlsBack", row, {0, 0, 0.4f, 1}, TextKey::Common_Back, [main] { main->ShowSettingsPanel(true); },
        false);
    // Pressing a choice above and applying it are two steps: the choices call SelectControlsMobile
    // or SelectControlsPC, and SelectControls runs from this button alone.
    Button* apply = MenuKit::TextButton("ControlsApply", row, {0.6f, 0, 1, 1}, TextKey::Common_Apply,
                                        [panel] { panel->SelectControls(); });
    panel->selectControlsButton = ObjRef(apply->gameObject());
    panel->selectControlsButtonImage = ObjRef(apply->gameObject());
    panel->selectControlsButtonText =
        Ref<TextLabel>(apply->gameObject()->FindChild("Label")->GetComponent<TextLabel>());
    return panel;
}

LanguagePanel* BuildLanguages(GameObject* menu, MainMenuPanel* main) {
    GameObject* screen = ScreenIn("LanguagePanel", menu, kUnderTitle);
    auto* panel = screen->AddComponent<LanguagePanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    // Seven buttons in two columns on a wide canvas and in one on a tall one. The card's limit is
    // reckoned for a single column, 8h + 330, so both layouts fit under it.
    GameObject* list = ListCard("LanguageCard", screen, 900, 7, true, true, 2);
    GameObject* card = list->Parent();
    CardTitle(card, TextKey::Language_Title);
    // Indexed by the value of TextLanguage, so the order must follow that enum. If
    // kTextLanguageCount grows and no name is added, the compiler accepts it and the new entry
    // gets the key with value 0.
    const TextKey names[kTextLanguageCount] = {TextKey::Language_English, TextKey::Language_Spanish,
                                               TextKey::Language_Chinese, TextKey::Language_Japanese,
                                               TextKey::Language_Russian, TextKey::Language_Korean,
                                               TextKey::Language_French};
    for (int l = 0; l < kTextLanguageCount; ++l) {
        auto language = static_cast<TextLanguage>(l);
        // The code names the button, as in "Language_" followed by the code, and is copied into
        // the callback, since this string ends with the loop's turn.
        std::string code = TextLanguageCodes::Code(language);
        Button* b = MenuKit::TextButton("Language_" + code, list, MenuBox::All(), names[l],
                                        [panel, code] { panel->SelectLanguage(code); });
        // Each language's name in its own face: 日本語 never in Chinese shapes.
        b->gameObject()->FindChild("Label")->GetComponent<TextLabel>()->language =
            TextLanguageCodes::LabelLanguage(language);
    }
    Button* back = MenuKit::TextButton(
        "LanguageBack", BackBar(card), {0.2f, 0, 0.8f, 1}, TextKey::Common_Back,
        [main] { main->ShowSettingsPanel(true); }, false);
    // The panel keeps the back button because this screen also opens from
    // MainMenuPanel::DetectLanguage on a first play, when there is no settings screen to go back
    // to.
    panel->backButton = ObjRef(back->gameObject());
    return panel;
}

} // namespace

MainMenuPanel* MainMenuScreens::Build(GameObject* wrapper) {
    GameObject* menu = MenuKit::Rect("MainMenuPanel", wrapper, MenuBox::All());
    MenuKit::AddTransition(menu, In::fade, Out::fade);
    // Has to exist before the screens are built, because their panels and callbacks take this
    // pointer.
    auto* main = menu->AddComponent<MainMenuPanel>();
    main->gameNamePanel = ObjRef(BuildTitle(menu));
    main->firstMenuPanel = Ref<FirstMenuPanel>(BuildFirstMenu(menu, main));
    main->gameTypePanel = Ref<GameTypePanel>(BuildGameTypes(menu, main));
    main->gameModePanel = Ref<GameModePanel>(BuildGameModes(menu, main));
    main->settingsPanel = Ref<SettingsPanel>(BuildSettings(menu, main));
    main->controlsPanel = Ref<ControlsPanel>(BuildControls(menu, main));
    main->languagePanel = Ref<LanguagePanel>(BuildLanguages(menu, main));
    // The menu waits switched off for MainMenuPanel::Show(true), which also switches the six
    // screens off one by one, so the builders need not do that for their screens.
    menu->SetActive(false);
    return main;
}

} // namespace sw
