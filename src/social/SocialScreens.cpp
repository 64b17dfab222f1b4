/*
 * Builds the achievements screen, the leaderboards screen and the sign-in question as trees of
 * menu objects, and stores their panels on the canvas. Each builder adds the panel component
 * before the card, then creates the parts and hands the panel references to those it may change
 * later; button callbacks lead back to the panel. Mode cells, mode tabs and the question start
 * hidden, so their starting texts do not show. MenuBox::Row takes distances down from the top,
 * while boxes in braces are measured up from the bottom, as the title and the back button show.
 */
#include "social/SocialScreens.h"

#include "core/GameMode.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "social/AchievementsPanel.h"
#include "social/LeaderboardsPanel.h"
#include "social/SocialQuestionPanel.h"
#include "text/ConfigTexts.h"
#include "ui/CanvasLogic.h"
#include "ui/ConfigMenus.h"
#include "ui/MainMenuPanel.h"
#include "ui/MenuGrid.h"
#include "ui/MenuKit.h"

#include <string>

namespace sw {

namespace {

using In = BaseTransitionUI::TransitionUIInType;
using Out = BaseTransitionUI::TransitionUIOutType;

// Indexed by the numeric value of GameType, so the order must follow that enum and stay in step
// with the five tabs.
const char* kFamilyLogos[5] = {"menu/logo_classic", "menu/logo_defend", "menu/logo_exploration",
                               "menu/logo_attack", "menu/logo_challenge"};
const char* kMedals[3] = {"menu/medal_completed", "menu/medal_altars", "menu/medal_time"};
// Matches kMedals entry by entry: index k gives the picture and the caption of the same medal.
const TextKey kMedalNames[3] = {TextKey::Medal_Completed, TextKey::Medal_Altars, TextKey::Medal_Time};
constexpr const char* kTab = "menu/card";
constexpr const char* kSelectedTab = "menu/card_selected";

// Where the screens lie in the menu: over its whole height, as the families and modes do.
GameObject* FullScreen(const std::string& name, GameObject* menu) {
    GameObject* screen = MenuKit::Screen(name, menu);
    auto* rt = screen->GetComponent<RectTransform>();
    rt->anchorMin = {0, 0.02f};
    rt->anchorMax = {1, 0.98f};
    return screen;
}

void Title(GameObject* card, TextKey key) {
    MenuKit::Label("Title", card, MenuBox::Row(0.02f, 0.10f, 30), key, 60)->bold = true;
}

// The five family tabs in a row (a desktop) or two (a phone); `select` gets the family.
void FamilyTabs(const std::string& prefix, GameObject* card, const MenuBox& box, SocialScreenPanel* panel) {
    auto* grid = MenuKit::Rect(prefix + "Families", card, box)->AddComponent<MenuGrid>();
    // A row of five on a wide screen; three and two on a phone, for labels that can be read.
    grid->columnsWide = 5;
    grid->columnsTall = 3;
    grid->spacing = 14;
    grid->maxCellHeight = 120;
    for (int t = 0; t < 5; ++t) {
        auto type = static_cast<GameType>(t);
        GameObject* g =
            MenuKit::Rect(prefix + "Family_" + GameTypeName(type), grid->gameObject(), MenuBox::All());
        panel->familyTabs[static_cast<size_t>(t)] = Ref<UIImage>(MenuKit::Image(g, kTab, true));
        // The raw panel pointer is captured: the button lies beneath the screen object that
        // carries the panel. type is copied, so each tab keeps its own family.
        MenuKit::MakeButton(g, [panel, type] { panel->SelectFamily(type); });
        MenuKit::Picture("Logo", g, {0.06f, 0.48f, 0.94f, 0.94f}, kFamilyLogos[t]);
        MenuKit::Label("Name", g, {0.04f, 0.04f, 0.96f, 0.46f}, ConfigTexts::Shared().GetGameTypeName(type),
                       28);
    }
    // MarkFamilyTab switches between these two images, so the unselected one must be the image the
    // tabs were created with.
    panel->tabImage = kTab;
    panel->selectedTabImage = kSelectedTab;
}

GameObject* BackButton(const std::string& name, GameObject* card, std::function<void()> back) {
    // Ends at 0.11 from the bottom. On the achievements screen the modes stop at 0.87 from the
    // top, which is 0.13 from the bottom, and so leave 0.02 free.
    GameObject* row = MenuKit::Rect("Buttons", card, {0.05f, 0.025f, 0.95f, 0.025f + 0.085f});
    MenuKit::TextButton(name, row, {0.3f, 0, 0.7f, 1}, TextKey::Common_Back, std::move(back), false);
    return row;
}

AchievementsPanel* BuildAchievements(GameObject* menu, MainMenuPanel* main) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* screen = FullScreen("AchievementsPanel", menu);
    auto* panel = screen->AddComponent<AchievementsPanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    GameObject* card = MenuKit::Card("AchievementsCard", screen, {1600, 980}, {1000, 1800});
    Title(card, TextKey::FirstMenu_Achievements);
    TextLabel* progress =
        MenuKit::Label("Progress", card, MenuBox::Row(0.10f, 0.15f, 30), TextKey::Achievements_Progress, 32);
    progress->color = look.accentColor;
    panel->progressText = Ref<TextLabel>(progress);
    FamilyTabs("Achievements", card, MenuBox::Row(0.16f, 0.29f, 36), panel);

    // Side by side on a wide screen (three a row), stacked on a tall one; the panel places each
    // cell's parts for the shape.
    auto* grid = MenuKit::Rect("Modes", card, MenuBox::Row(0.31f, 0.87f, 36))->AddComponent<MenuGrid>();
    grid->columnsWide = 3;
    grid->columnsTall = 1;
    grid->spacing = 16;
    panel->modeGrid = Ref<MenuGrid>(grid);
    // The number of cells comes from the panel's array. Names count from 1 while the index counts
    // from 0: modes[0] is "Mode1".
    for (size_t i = 0; i < panel->modes.size(); ++i) {
        AchievementsPanel::ModeCell& cell = panel->modes[i];
        GameObject* g = MenuKit::Rect("Mode" + std::to_string(i + 1), grid->gameObject(), MenuBox::All());
        MenuKit::Image(g, kTab, true);
        cell.cell = ObjRef(g);
        // Every cell begins with the same mode name and with boxes that fill it whole; the panel
        // receives the handles to set the name and place the parts.
        TextLabel* name = MenuKit::Label("Name", g, MenuBox::All(), TextKey::GameMode_Normal, 34);
        name->bold = true;
        cell.name = Ref<TextLabel>(name);
        for (size_t k = 0; k < 3; ++k) {
            std::string n = std::to_string(k + 1);
            cell.medals[k] = Ref<UIImage>(MenuKit::Picture("Medal" + n, g, MenuBox::All(), kMedals[k]));
            TextLabel* caption = MenuKit::Label("Caption" + n, g, MenuBox::All(), kMedalNames[k], 26);
            caption->color = look.dimColor;
            cell.captions[k] = Ref<TextLabel>(caption);
            cell.dates[k] = Ref<TextLabel>(
                MenuKit::Label("Date" + n, g, MenuBox::All(), TextKey::Achievements_NotEarned, 26));
        }
        g->SetActive(false);
    }
    BackButton("AchievementsBack", card, [panel] { panel->Back(); });
    return panel;
}

LeaderboardsPanel* BuildLeaderboards(GameObject* menu, MainMenuPanel* main) {
    const ConfigMenus& look = ConfigMenus::Shared();
    GameObject* screen = FullScreen("LeaderboardsPanel", menu);
    auto* panel = screen->AddComponent<LeaderboardsPanel>();
    panel->mainMenuPanel = Ref<MainMenuPanel>(main);
    GameObject* card = MenuKit::Card("LeaderboardsCard", screen, {1500, 980}, {1000, 1800});
    Title(card, TextKey::FirstMenu_Leaderboards);
    FamilyTabs("Leaderboards", card, MenuBox::Row(0.11f, 0.24f, 36), panel);

    // Six columns in both shapes, so up to six modes stay on one row.
    auto* modes = MenuKit::Rect("Modes", card, MenuBox::Row(0.255f, 0.325f, 36))->AddComponent<MenuGrid>();
    modes->columnsWide = 6;
    modes->columnsTall = 6;
    modes->spacing = 12;
    for (size_t i = 0; i < panel->modeTabs.size(); ++i) {
        LeaderboardsPanel::ModeTab& tab = panel->modeTabs[i];
        GameObject* g =
            MenuKit::Rect("LeaderboardsMode" + std::to_string(i + 1), modes->gameObject(), MenuBox::All());
        tab.tab = ObjRef(g);
        tab.image = Ref<UIImage>(MenuKit::Image(g, kTab, true));
        // Copied per tab, so each button keeps its own index: "LeaderboardsMode2" calls
        // SelectMode(1).
        int index = static_cast<int>(i);
        MenuKit::MakeButton(g, [panel, index] { panel->SelectMode(index); });
        tab.label = Ref<TextLabel>(
            MenuKit::Label("Label", g, {0.06f, 0.1f, 0.94f, 0.9f}, TextKey::GameMode_Normal, 28));
        g->SetActive(false);
    }
    TextLabel* board =
        MenuKit::Label("Board", card, MenuBox::Row(0.335f, 0.395f, 30), TextKey::GameMode_Normal, 38);
    board->color = look.accentColor;
    board->bold = true;
    panel->boardTitle = Ref<TextLabel>(board);

    // Rank, score and the moment of the victory; the best on top.
    GameObject* table = MenuKit::Rect("Table", card, MenuBox::Row(0.40f, 0.865f, 60));
    panel->table = ObjRef(table);
    // Shared by the header and the rows, which keeps the columns aligned. The gaps are 0.02
    // between rank and score and 0.04 between score and date.
    const MenuBox rank{0.0f, 0, 0.14f, 1}, score{0.16f, 0, 0.52f, 1}, date{0.56f, 0, 1, 1};
    GameObject* header = MenuKit::Rect("Header", table, {0, 0.92f, 1, 1});
    MenuKit::Label("Rank", header, rank, TextKey::Leaderboards_Rank, 26)->color = look.dimColor;
    MenuKit::Label("Score", header, score, ConfigTexts::Shared().Score, 26)->color = look.dimColor;
    MenuKit::Label("Date", header, date, TextKey::Leaderboards_Date, 26)->color = look.dimColor;
    for (size_t i = 0; i < panel->rows.size(); ++i) {
        LeaderboardsPanel::Row& r = panel->rows[i];
        // Rows step down by 0.092 and are 0.085 high, which leaves 0.007 between them: the first
        // spans 0.825 to 0.91, just under the header at 0.92, and the second 0.733 to 0.818.
        float top = 0.092f * static_cast<float>(i);
        GameObject* g =
            MenuKit::Rect("Row" + std::to_string(i + 1), table, {0, 0.91f - top - 0.085f, 1, 0.91f - top});
        // Every other row a shade lighter, for the eye to follow a line.
        MenuKit::Image(g, "", false, {1, 1, 1, i % 2 == 0 ? 0.06f : 0.02f})->raycastTarget = false;
        r.row = ObjRef(g);
        // Created without a text key, unlike the header, as their content is only known once a
        // board is chosen.
        r.rank = Ref<TextLabel>(MenuKit::Text("Rank", g, rank, 30));
        r.score = Ref<TextLabel>(MenuKit::Text("Score", g, score, 30));
        r.date = Ref<TextLabel>(MenuKit::Text("Date", g, date, 28));
        // The first row holds the best score, so only that one gets the accent colour and bold
        // type.
        if (i == 0) {
            r.score->color = look.accentColor;
            r.score->bold = true;
        }
    }
    // Lies within the table's own area (0.40 to 0.865), so the panel gets handles to both and can
    // show one in place of the other.
    TextLabel* empty =
        MenuKit::Label("Empty", card, MenuBox::Row(0.50f, 0.70f, 80), TextKey::Leaderboards_Empty, 34);
    empty->color = look.dimColor;
    panel->emptyText = Ref<TextLabel>(empty);
    BackButton("LeaderboardsBack", card, [panel] { panel->Back(); });
    return panel;
}

SocialQuestionPanel* BuildQuestion(GameObject* wrapper) {
    const ConfigMenus& look = ConfigMenus::Shared();
    // Over everything, and catching every press: it waits for its answer.
    GameObject* root = MenuKit::Rect("SocialQuestionPanel", wrapper, MenuBox::All());
    MenuKit::Image(root, "", false, {0, 0, 0, 0.55f});
    MenuKit::AddTransition(root, In::grow, Out::fade, 0.3f);
    auto* panel = root->AddComponent<SocialQuestionPanel>();
    GameObject* card = MenuKit::Card("SocialQuestionCard", root, {980, 600}, {960, 980});
    MenuKit::Label("Question", card, MenuBox::Row(0.06f, 0.30f, 44), TextKey::Social_KeepQuestion, 46)->bold =
        true;
    TextLabel* details =
        MenuKit::Label("Details", card, MenuBox::Row(0.32f, 0.72f, 52), TextKey::Social_KeepDetails, 30);
    details->color = look.dimColor;
    GameObject* row = MenuKit::Rect("Buttons", card, {0.05f, 0.06f, 0.95f, 0.24f});
    // Each button takes 0.48 of the row, leaving a gap of 0.04 in the middle. Their callbacks end
    // in SocialQuestionPanel::Answer, which hides the panel and replies once.
    MenuKit::TextButton(
        "SocialNotNow", row, {0, 0, 0.48f, 1}, TextKey::Social_NotNow, [panel] { panel->NotNow(); }, false);
    MenuKit::TextButton("SocialKeep", row, {0.52f, 0, 1, 1}, TextKey::Social_Keep,
                        [panel] { panel->Keep(); });
    // Stays hidden until SocialQuestionPanel::Ask shows it.
    root->SetActive(false);
    return panel;
}

} // namespace

// The main menu must already be on the canvas for the two screens to be built, as they become its
// children. Without it their canvas references stay untouched, but the question is still built,
// because it hangs on wrapper and may be asked before the menu is in use.
void SocialScreens::Build(CanvasLogic& canvas, GameObject* wrapper) {
    MainMenuPanel* main = canvas.mainMenuPanel.Get();
    if (main != nullptr) {
        GameObject* menu = main->gameObject();
        canvas.achievementsPanel = Ref<AchievementsPanel>(BuildAchievements(menu, main));
        canvas.leaderboardsPanel = Ref<LeaderboardsPanel>(BuildLeaderboards(menu, main));
    }
    canvas.socialQuestionPanel = Ref<SocialQuestionPanel>(BuildQuestion(wrapper));
}

} // namespace sw
