/*
 * Sets up a hand-wired level in which tile rules can be tested one step at a time. SetUp joins the
 * logic components through the hub and leaves the grid empty. MakeGrid then fills it and marks the
 * game as started, and Sage and Roots grow a network on it, in that order. The lookups and
 * counters below read the state reached through the hub, so they need SetUp to have run, and At
 * needs MakeGrid as well.
 */
#pragma once

#include "support/EngineFixture.h"
#include "support/LevelParts.h"
#include "support/ScratchFolder.h"

#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/system/Prefs.h"
#include "presentation/AudioLogic.h"
#include "presentation/ColorLogic.h"
#include "resources/ResourceLogic.h"
#include "ui/CanvasLogic.h"
#include "ui/DefeatPanel.h"
#include "ui/ResourcePanel.h"
#include "ui/UILogic.h"
#include "ui/VictoryPanel.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace sw::test {

// A small running level without the lifecycle around it: a grid of shown road tiles, the logic
// components the tile rules reach, the end and resource panels, and tuning chosen for the tests.
// The lifecycle component exists (it holds the state) but sleeps on an inactive object.
class TileFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scratch.emplace("tiles");
        dataFolder = scratch->Path();
        Application::SetDataFolder(dataFolder.string());
        // Reloading comes after the folder change, so preferences are taken with the scratch
        // folder in place and not the folder used before.
        Prefs::Reload();

        Tune(config);
        ui.prefabSeederBlast = "SeederBlast";
        // A protector has 100 health here: a hit of 40 leaves 60 % and raises no alert, while 50
        // and then 10 leave 40 % and raise one.
        ui.percentDamageNotification = 0.5f;
        ui.waitDamageNotification = 10;

        hub = GameObject::Create("LevelHub")->AddComponent<LevelHub>();
        // The hub keeps the addresses of the fixture's own config objects, so a test can change a
        // value in the middle of a run, as the clock test does with decay_cycle.
        hub->levelConfig = &config;
        hub->uiConfig = &ui;
        // The canvas, the panels and the UI logic hang under this inactive object too: they can be
        // reached through the hub, but frame steps do not run them.
        GameObject* dormant = GameObject::Create("Dormant");
        dormant->SetActive(false);
        hub->levelLogic =
            Ref<LevelLogic>(GameObject::Create("LevelLogic", dormant)->AddComponent<LevelLogic>());
        auto* canvas = GameObject::Create("Canvas", dormant)->AddComponent<CanvasLogic>();
        canvas->victoryPanel =
            Ref<VictoryPanel>(GameObject::Create("Victory", dormant)->AddComponent<VictoryPanel>());
        canvas->defeatPanel =
            Ref<DefeatPanel>(GameObject::Create("Defeat", dormant)->AddComponent<DefeatPanel>());
        canvas->resourcePanel =
            Ref<ResourcePanel>(GameObject::Create("Resources", dormant)->AddComponent<ResourcePanel>());
        auto* uiLogic = GameObject::Create("UILogic", dormant)->AddComponent<UILogic>();
        uiLogic->canvas = Ref<CanvasLogic>(canvas);
        hub->uiLogic = Ref<UILogic>(uiLogic);

        hub->unitLogic = Ref<UnitLogic>(GameObject::Create("UnitLogic")->AddComponent<UnitLogic>());
        hub->colorLogic = Ref<ColorLogic>(GameObject::Create("ColorLogic")->AddComponent<ColorLogic>());
        hub->audioLogic = Ref<AudioLogic>(GameObject::Create("AudioLogic")->AddComponent<AudioLogic>());
        resources = GameObject::Create("ResourceLogic")->AddComponent<ResourceLogic>();
        hub->resourceLogic = Ref<ResourceLogic>(resources);
        grid = GameObject::Create("TileLogic")->AddComponent<TileLogic>();
        hub->tileLogic = Ref<TileLogic>(grid);

        LevelGameState& s = State();
        s.gameMode = GameMode::CLASSIC_NORMAL;
        // SetUnlockedStructures takes no arguments, so the mode and the altar count have to be in
        // the state before the call.
        s.constructed.altars = 4;
        s.SetUnlockedStructures();
        resources->Init(nullptr);
    }

    void TearDown() override {
        // The engine goes down first, while the data folder still exists; only then is the folder
        // released.
        EngineFixture::TearDown();
        scratch.reset();
    }

    // Round numbers, so that the expectations can be worked out by hand.
    static void Tune(ConfigLevel& c) {
        c.barracks_seedersNeeded = 2;
        c.barracks_seedersNeededEasy = 1;
        // Wait and cycle add up: after a light hit the first healing comes at 2 + 1 = 3 s. The
        // amount is a share of full health, so barracks with 150 regain 7.5 a cycle.
        c.regeneration_wait = 2;
        c.regeneration_cycle = 1;
        c.regeneration_amount = 0.05f;
        c.decay_cycle = 1;
        c.decay_amount = 0.1f;
        c.sage_life = 300;
        c.altar_life = 120;
        c.seeder_life = 60;
        c.waterExtractor_life = 61;
        c.nutrientsExtractor_life = 62;
        c.protector_life = 100;
        c.barracks_life = 150;
        c.darkBarracks_life = 200;
        c.darkProtector_life = 151;
        c.darkSage_life = 800;
        c.seeder_cycle = 10;
        c.seeder_perCycle = 1;
        c.waterExtractor_cycle = 5;
        c.waterExtractor_perCycle = 3;
        c.nutrientsExtractor_cycle = 4;
        c.nutrientsExtractor_perCycle = 2;
        c.seeder_cost = {0, 15, 15};
        c.waterExtractor_cost = {0, 4, 8};
        c.nutrientsExtractor_cost = {0, 8, 4};
        // The halves make odd path lengths end in a half before rounding: five roots come to 7.5
        // seeds and 2.5 nutrients.
        c.roots_cost = {1.5f, 0, 0.5f};
        c.protector_cost = {3, 12, 12};
        c.purify_cost = {2, 10, 10};
        c.barracks_cost = {6, 25, 25};
        // Diagonal steps count as one: a purifier at (5, 3) covers (3, 1), two off on both axes,
        // but one at (6, 4) does not.
        c.purify_distance = 2;
        c.classicNormalMode.resources_start = {20, 80, 80};
        c.classicEasyMode.resources_start = {20, 80, 80};
        c.attackNormalMode.resources_start = {20, 80, 80};
    }

    // A w x h grid of shown, plain road tiles; the game has started.
    void MakeGrid(int w, int h) {
        // The outer index is x. Each column is filled in rising y, so a tile's place in the
        // vectors matches its posX and posY.
        grid->tiles.assign(static_cast<size_t>(w), {});
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                GameObject* g = GameObject::Create("Tile", grid->gameObject());
                g->localPosition = {static_cast<float>(x), static_cast<float>(y), 0};
                Tile* t = g->AddComponent<Tile>();
                t->posX = x;
                t->posY = y;
                t->inRoad = true;
                t->standingTile = Ref<Tile>(t);
                grid->tiles[static_cast<size_t>(x)].push_back(t);
            }
        }
        // Integer halves: a 12 x 6 grid has its centre at (6, 3).
        grid->centerTile = Ref<Tile>(At(w / 2, h / 2));
        State().tileSize = {w, h};
        State().gameStarted = true;
        device.Step(); // the tiles start
    }

    // The player's tree on (x, y), grown as the opening zoom grows it.
    Tile* Sage(int x, int y) {
        grid->sageTile = Ref<Tile>(At(x, y));
        At(x, y)->TransformTileTo(TileType::SAGE, false);
        return At(x, y);
    }

    // A row of connected roots from (x0, y) to (x1, y), grown one by one.
    void Roots(int x0, int x1, int y) {
        // The ends may come in either order, but growth runs from the lower x. The network must
        // therefore touch that end for each root to join one already standing.
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) {
            At(x, y)->TransformTileTo(TileType::ROOTS, false);
        }
    }

    Tile* At(int x, int y) const { return grid->GetTile(x, y); }
    LevelGameState& State() const { return Hub()->State(); }
    ConstructedStructures& Built() const { return State().constructed; }
    // Counts every play since the log began, so a test with earlier sounds compares against a
    // count taken before.
    int Sounds(const std::string& name) const {
        const auto& p = Audio().Played();
        return static_cast<int>(std::count(p.begin(), p.end(), name));
    }
    bool Won() const { return UILogic::CurrentCanvas()->victoryPanel->shown; }
    bool Lost() const { return UILogic::CurrentCanvas()->defeatPanel->shown; }
    static bool InList(const std::vector<Ref<GameElement>>& list, const Tile* t) {
        return std::any_of(list.begin(), list.end(), [t](const Ref<GameElement>& r) { return r.Get() == t; });
    }

    std::filesystem::path dataFolder;
    std::optional<ScratchFolder> scratch;
    // These must outlive the hub's use of them, since it holds plain pointers to both.
    ConfigLevel config;
    ConfigUI ui;
    // Borrowed from the scene objects created in SetUp, and null until then; the fixture never
    // deletes them.
    LevelHub* hub = nullptr;
    TileLogic* grid = nullptr;
    ResourceLogic* resources = nullptr;
};

} // namespace sw::test
