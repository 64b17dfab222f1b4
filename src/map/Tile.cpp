/*
 * Runs one tile of the map: its changes of type, the health it loses and regains over time, the
 * builds the player orders on it and the questions others ask about its ground. TransformTileTo is
 * the hub: it settles the resulting type, updates the level's counts and outcome while the old
 * type is still set, then renews side and health, and last starts the visible change. TakeDamage
 * ends in it when health runs out, and Build reaches it directly or through the delayed queue.
 * Looks and structure details are handed to TileView and TileStructures. The search for enemies
 * next door is cached against the grid's `sides` counter.
 */
#include "map/Tile.h"

#include "combat/SeederBlast.h"
#include "combat/TileStructures.h"
#include "combat/UnitLogic.h"
#include "core/LevelHub.h"
#include "core/LevelLogic.h"
#include "core/Utility.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigUI.h"
#include "core/view/ColorTheme.h"
#include "core/view/LevelView.h"
#include "core/view/SocialCues.h"
#include "core/view/SoundCues.h"
#include "map/TileLogic.h"
#include "map/TileView.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "resources/ResourceLogic.h"

#include <algorithm>

namespace sw {

namespace {

// The counter of `constructed` that counts tiles of type t. Altars are counted down only: the
// level starts with all of them standing.
int32_t* CounterOf(ConstructedStructures& c, TileType t, bool raising) {
    switch (t) {
    case TileType::SEEDER:
        return &c.seeders;
    case TileType::WATER_EXTRACTOR:
        return &c.water;
    case TileType::NUTRIENT_EXTRACTOR:
        return &c.nutrients;
    case TileType::PROTECTOR:
        return &c.protectors;
    case TileType::BARRACKS:
        return &c.barracks;
    case TileType::ROOTS:
        return &c.roots;
    case TileType::PURIFY:
        return &c.purifiers;
    case TileType::DARK_BARRACKS:
        return &c.darkBarracks;
    case TileType::DARK_PROTECTOR:
        return &c.darkProtectors;
    case TileType::ALTAR:
    case TileType::DARK_ALTAR:
        return raising ? nullptr : &c.altars;
    default:
        return nullptr;
    }
}

// The fighting structures: the sky's colours follow the balance between them.
bool ChangesColours(TileType t) {
    switch (t) {
    case TileType::PROTECTOR:
    case TileType::BARRACKS:
    case TileType::PURIFY:
    case TileType::DARK_BARRACKS:
    case TileType::DARK_PROTECTOR:
    case TileType::DARK_SAGE:
        return true;
    default:
        return false;
    }
}

// What a destroyed or cleared structure leaves: producers and purifiers leave their deposit.
TileType LeftBehind(TileType old) {
    switch (old) {
    case TileType::SEEDER:
        return TileType::SEEDER_AVAILABLE;
    case TileType::WATER_EXTRACTOR:
        return TileType::WATER_AVAILABLE;
    case TileType::NUTRIENT_EXTRACTOR:
        return TileType::NUTRIENT_AVAILABLE;
    case TileType::PURIFY:
        return TileType::PURIFY_AVAILABLE;
    default:
        return TileType::EMPTY;
    }
}

// Types that belong to no side get 1 as well, but such tiles are not alive and take no damage.
float LifeOf(const ConfigLevel& c, TileType t) {
    switch (t) {
    case TileType::SEEDER:
        return static_cast<float>(c.seeder_life);
    case TileType::WATER_EXTRACTOR:
        return static_cast<float>(c.waterExtractor_life);
    case TileType::NUTRIENT_EXTRACTOR:
        return static_cast<float>(c.nutrientsExtractor_life);
    case TileType::PROTECTOR:
    case TileType::PURIFY:
        return static_cast<float>(c.protector_life);
    case TileType::BARRACKS:
        return static_cast<float>(c.barracks_life);
    case TileType::SAGE:
        return static_cast<float>(c.sage_life);
    case TileType::ALTAR:
    case TileType::DARK_ALTAR:
        return static_cast<float>(c.altar_life);
    case TileType::DARK_BARRACKS:
        return static_cast<float>(c.darkBarracks_life);
    case TileType::DARK_PROTECTOR:
        return static_cast<float>(c.darkProtector_life);
    case TileType::DARK_SAGE:
        return static_cast<float>(c.darkSage_life);
    default:
        // Roots included: a single hit of any size destroys them.
        return 1;
    }
}

void PlaySound(const char* name) {
    if (SoundCues* audio = Hub()->audioLogic.Get()) {
        audio->PlaySound(name);
    }
}

MapResources Minus(const MapResources& a, const MapResources& b) {
    return {a.seeds - b.seeds, a.water - b.water, a.nutrients - b.nutrients};
}

MapResources Share(const MapResources& total, size_t parts) {
    auto n = static_cast<float>(parts);
    return {total.seeds / n, total.water / n, total.nutrients / n};
}

// --- the build menu, which the screen interface shows -------------------------------------------

bool BuildMenuOpen() {
    LevelView* view = Hub()->uiLogic.Get();
    return view != nullptr && view->IsBuildMenuOpen();
}

void ShowBuildMenu(Tile& tile) {
    if (LevelView* view = Hub()->uiLogic.Get()) {
        view->ShowBuildMenu(tile);
    }
}

// Without a screen interface there is no menu, but the path it offered goes all the same.
void HideBuildMenu() {
    if (LevelView* view = Hub()->uiLogic.Get()) {
        view->HideBuildMenu();
    } else {
        Hub()->tileLogic->highlightedPath.reset();
    }
}

// The camera's permission for presses comes with the camera's gestures.
bool CameraAcceptsPress() {
    return true;
}

} // namespace

// --- sides and the build table -----------------------------------------------------------------

bool Tile::IsFriendlyType(TileType t) {
    // Empty ground and deposits belong to neither side, and SetSideAndStructure makes a tile alive
    // only when it has one.
    switch (t) {
    case TileType::SEEDER:
    case TileType::WATER_EXTRACTOR:
    case TileType::NUTRIENT_EXTRACTOR:
    case TileType::PROTECTOR:
    case TileType::BARRACKS:
    case TileType::SAGE:
    case TileType::ROOTS:
    case TileType::ALTAR:
    case TileType::PURIFY:
        return true;
    default:
        return false;
    }
}

bool Tile::IsEnemyType(TileType t) {
    switch (t) {
    case TileType::DARK_ALTAR:
    case TileType::DARK_BARRACKS:
    case TileType::DARK_PROTECTOR:
    case TileType::DARK_SAGE:
        return true;
    default:
        return false;
    }
}

const char* Tile::SideOf(TileType t) {
    return IsFriendlyType(t) ? "Friendly" : (IsEnemyType(t) ? "Enemy" : "Untagged");
}

// Lists what a player's order may turn a tile into; TransformTileTo does not consult it, so damage
// and developer keys can make other changes. Roots can be built over but standing structures
// cannot.
bool Tile::MayBecome(TileType from, TileType to) {
    switch (from) {
    case TileType::EMPTY:
        return to == TileType::PROTECTOR || to == TileType::BARRACKS || to == TileType::ROOTS;
    case TileType::SEEDER_AVAILABLE:
        return to == TileType::SEEDER;
    case TileType::WATER_AVAILABLE:
        return to == TileType::WATER_EXTRACTOR;
    case TileType::NUTRIENT_AVAILABLE:
        return to == TileType::NUTRIENT_EXTRACTOR;
    case TileType::ROOTS:
        return to == TileType::PROTECTOR || to == TileType::BARRACKS;
    case TileType::PURIFY_AVAILABLE:
        // It becomes a purifier.
        return to == TileType::PROTECTOR;
    default:
        return false;
    }
}

// --- showing and transforming -------------------------------------------------------------------

void Tile::Show(bool show) {
    if (show) {
        StopRoutine("FadeIn");
        fadingIn = true;
        // The object must be active before the routine starts, because a hidden tile cannot run
        // one.
        gameObject()->SetActive(true);
        StartTransform(true, true);
        StartRoutine("FadeIn", FadeIn());
    } else {
        StopAllRoutines();
        fadingIn = false;
        gameObject()->SetActive(false);
    }
}

// EMPTY is a request to destroy, not always the result: a water extractor turned to EMPTY becomes
// a water deposit, while a deposit turned to EMPTY really ends up empty. Asking for the type the
// tile already has does nothing, so it does not restore health either.
void Tile::TransformTileTo(TileType newType, bool immediate) {
    if (newType == type) {
        return;
    }
    // A path planned over this tile no longer fits once the tile changes, so the menu offering it
    // closes.
    if (OnOfferedPath()) {
        HideBuildMenu();
    }
    TileType oldType = type;
    bool destroyed = newType == TileType::EMPTY;
    if (destroyed) {
        newType = LeftBehind(oldType);
    } else if ((newType == TileType::PROTECTOR || newType == TileType::PURIFY) &&
               oldType == TileType::PURIFY_AVAILABLE) {
        newType = TileType::PURIFY;
    }
    // Comes before SetSideAndStructure, which clears `firstConstructed` for every friendly type; a
    // seeder's opening blast depends on that flag.
    AdjustByNewType(oldType, newType, destroyed, immediate);

    type = newType;
    SetSideAndStructure(oldType, immediate);
    // SetSideAndStructure has just renewed `alive`, so it tells a construction from a clearing.
    StartTransform(alive, immediate);
}

// Keeps the level's counts and decides whether the level ends. An immediate change lowers the old
// type's count but raises none, sets no record and sets off no opening blast.
void Tile::AdjustByNewType(TileType oldType, TileType newType, bool destroyed, bool immediate) {
    LevelHub* hub = Hub();
    LevelGameState& s = hub->State();
    ConstructedStructures& built = s.constructed;
    // The old structure stops counting on every change of type, whatever replaces it.
    if (int32_t* c = CounterOf(built, oldType, false)) {
        *c -= 1;
    }
    if (!immediate) {
        if (int32_t* c = CounterOf(built, newType, true)) {
            *c += 1;
        }
        // The count already includes this seeder: with a record of 3, the fourth standing seeder
        // makes it 4.
        if (newType == TileType::SEEDER && built.seeders > s.maxSeeders) {
            s.maxSeeders = built.seeders;
            if (SocialCues* social = hub->socialManager.Get()) {
                social->SeederRecord();
            }
        }
    }
    if ((ChangesColours(oldType) || ChangesColours(newType)) && hub->colorLogic) {
        hub->colorLogic->MapChanged();
    }

    // The level ends only when a structure is destroyed, never by building over it.
    if (destroyed) {
        // The count was lowered above, so 0 means this was the last one standing. It wins only if
        // all arrivals have spawned: with 3 in the list and 2 spawned, the level goes on.
        bool lastDarkBarracks = oldType == TileType::DARK_BARRACKS && !s.IsAttackGame() &&
                                s.darkkBarracksSpawned >= static_cast<int32_t>(s.arriveList.size()) &&
                                built.darkBarracks <= 0;
        if (oldType == TileType::SAGE) {
            hub->levelLogic->EndLevel(false, this);
        } else if (lastDarkBarracks || oldType == TileType::DARK_SAGE) {
            hub->levelLogic->EndLevel(true, this);
        }
    }

    if (newType == TileType::SEEDER) {
        if (!immediate && firstConstructed) {
            TileLogic* grid = hub->tileLogic.Get();
            // A first seeder on an attack start spot opens that spot's corridor.
            if (s.IsAttackGame() && gameObject()->name != "Tile") {
                grid->ShowPath(this);
                grid->MakeRoad(this, grid->centerTile.Get());
                grid->ShowTilesOnRoad();
            }
            CreateSeederBlast(*this, BlastKind::FRIENDLY);
        }
        const ConfigLevel& c = *hub->levelConfig;
        int32_t needed =
            s.gameMode == GameMode::CLASSIC_EASY ? c.barracks_seedersNeededEasy : c.barracks_seedersNeeded;
        // Immediate seeders reach this check too. The flag is raised only near the end of the
        // effect, not here.
        if (!s.unlockedStructures.barracks && built.seeders >= needed) {
            StartUnlockEffect();
        }
    }
}

// Expects `type` to hold the new type already. The tile is first stripped to a neutral, dead
// state, then raised again if the type has a side, so a type without one simply stays neutral.
void Tile::SetSideAndStructure(TileType oldType, bool immediate) {
    LevelHub* hub = Hub();
    GameObject* g = gameObject();
    g->tag = "Untagged";
    if (TileLogic* grid = hub->tileLogic.Get()) {
        ++grid->sides; // and again once the new side is known, for whatever asked in between
    }

    blockedBy.Reset();
    alive = false;
    hasProgress = false;
    UnitLogic* units = hub->unitLogic.Get();
    if (units != nullptr) {
        units->RemoveTarget(this);
    }
    if (IsFriendlyType(type)) {
        g->tag = "Friendly";
        firstConstructed = false;
        alive = true;
        // Update puts a dead tile to sleep, so it has to be woken to decay and heal again.
        Wake();
        if (units != nullptr) {
            units->activeFriendlies.push_back(Ref<GameElement>(this));
        }
    } else if (IsEnemyType(type)) {
        g->tag = "Enemy";
        alive = true;
        Wake();
        if (units != nullptr) {
            units->activeEnemies.push_back(Ref<GameElement>(this));
        }
    }
    if (!immediate) {
        ShowBirthOrDeath(oldType, alive);
    }

    // The tag, `alive` and the unit lists are renewed by now, but health still has its old value.
    TileStructures::OnTypeChanged(*this, oldType, type, immediate);
    switch (type) {
    case TileType::PROTECTOR:
    case TileType::PURIFY:
    case TileType::DARK_PROTECTOR:
        // A target picked under the old type must not carry over to the tower.
        target.Reset();
        lookingForTarget = false;
        break;
    case TileType::BARRACKS:
        hasProgress = true;
        break;
    default:
        break;
    }
    // Every transformation restores full health.
    health = LifeOf(*hub->levelConfig, type);
    maxHealth = health;
    if (TileLogic* grid = hub->tileLogic.Get()) {
        ++grid->sides;
    }
}

void Tile::StartTransform(bool build, bool immediate) {
    spawned.clear();
    // An immediate change leaves the grid's connections, colours and terrain as they are. A
    // gradual one needs the grid to exist.
    if (!immediate) {
        TileLogic* grid = Hub()->tileLogic.Get();
        grid->UpdateConnection();
        UpdateColors();
        UpdateNearTerrains();
        grid->UpdateTerrainsOverTime();
    }
    if (build) {
        StartTransformIn(immediate);
    } else {
        StartTransformOut(immediate);
    }
}

void Tile::StartUnlockEffect() {
    // A tile placed while hidden (a restored level) cannot run routines: the grid runs it.
    Component* owner = this;
    if (!IsActiveAndEnabled()) {
        owner = Hub()->tileLogic.Get();
    }
    if (owner != nullptr && !owner->IsRoutineRunning("UnlockEffect")) {
        owner->StartRoutine("UnlockEffect", UnlockEffect());
    }
}

// Sends a blast through the other seeders a second apart, then the sage, and unlocks the barracks
// one second later. With three other seeders the flag is set after 1.5 + 3 + 1 = 5.5 seconds and
// the sound follows at 6.5.
Routine Tile::UnlockEffect() {
    co_await Wait(1.5f);
    // The grid is looked up again after every wait: nothing but handles outlasts one.
    for (int x = 0;; ++x) {
        TileLogic* grid = Hub()->tileLogic.Get();
        if (grid == nullptr || x >= grid->SizeX()) {
            break;
        }
        for (int y = 0; y < grid->SizeY(); ++y) {
            Tile* t = grid->GetTile(x, y);
            if (t != nullptr && t != this && t->type == TileType::SEEDER) {
                CreateSeederBlast(*t, BlastKind::UNLOCK);
                co_await Wait(1.f);
                if ((grid = Hub()->tileLogic.Get()) == nullptr) {
                    co_return;
                }
            }
        }
    }
    TileLogic* grid = Hub()->tileLogic.Get();
    if (Tile* sage = grid != nullptr ? grid->sageTile.Get() : nullptr) {
        CreateSeederBlast(*sage, BlastKind::UNLOCK);
    }
    co_await Wait(1.f);
    Hub()->State().unlockedStructures.barracks = true;
    co_await Wait(1.f);
    PlaySound("unlock");
}

void Tile::CreateSeederBlast(const Tile& at, BlastKind kind) const {
    GameObject* blast = Templates::Instantiate(Hub()->uiConfig->prefabSeederBlast);
    if (blast == nullptr) {
        return;
    }
    blast->SetPosition(at.gameObject()->Position());
    if (auto* b = blast->GetComponent<SeederBlast>()) {
        // The dark sage's blast hits the player's side; the unlock blasts kill nothing.
        b->dark = kind == BlastKind::DARK;
        if (kind == BlastKind::UNLOCK) {
            b->kill = false;
            b->center = false;
        }
    }
}

// --- per frame ------------------------------------------------------------------------------------

bool Tile::OnOfferedPath() const {
    const TileLogic* grid = Hub()->tileLogic.Get();
    if (grid == nullptr || !grid->highlightedPath) {
        return false;
    }
    const Path& p = *grid->highlightedPath;
    return std::find(p.begin(), p.end(), this) != p.end();
}

void Tile::SetHighlight(int32_t level) {
    highlighted = level;
    GameObject* layer = highlightLayer.Get();
    if (layer == nullptr) {
        return;
    }
    if (level > 0) {
        if (auto* sprite = layer->GetComponent<SpriteRenderer>()) {
            // Six levels make up full opacity, so level 3 shows at 0.5.
            sprite->color.a = static_cast<float>(level) / 6.f;
        }
        layer->SetActive(true);
    } else if (layer->ActiveSelf()) {
        layer->SetActive(false);
    }
}

void Tile::Update() {
    if (!alive) {
        Sleep();
        return;
    }
    LevelHub* hub = Hub();
    const LevelGameState& s = hub->State();
    if (!s.gameStarted) {
        return;
    }
    const ConfigLevel& c = *hub->levelConfig;
    float dt = hub->DeltaTime();
    if (damageAlerted > 0) {
        damageAlerted -= dt;
    }
    GameObject* g = gameObject();
    // Altars are friendly but never part of the network: they neither decay nor heal.
    bool structure = g->CompareTag("Friendly") && type != TileType::ALTAR;
    // Asked only for friendly structures, since the answer may take a scan for purifiers around
    // the tile.
    bool enemyTile = structure && IsEnemyTile();
    if (structure && health > 0 && (!connectedToSeeder || enemyTile)) {
        decayTime += dt;
        if (decayTime >= c.decay_cycle) {
            // Decay goes through the same path as a hit: below 50 it also restarts the healing
            // wait and may raise an alert, and it can destroy the tile. A share of 0.1 on 40
            // health costs 4 per cycle.
            TakeDamage(c.decay_amount * maxHealth);
            // The clock keeps what it ran past the cycle.
            decayTime -= c.decay_cycle;
        }
    } else if ((structure && connectedToSeeder && !enemyTile && health < maxHealth) ||
               (g->CompareTag("Enemy") && type != TileType::DARK_SAGE)) {
        // The wait runs from the last light hit, which sets it to 0 in TakeDamage. With a wait of
        // 5, a cycle of 1 and regenerationTime at 0, the first healing comes about 6 seconds after
        // such a hit.
        regenerationWait += dt;
        if (regenerationWait > c.regeneration_wait) {
            regenerationTime += dt;
            if (regenerationTime >= c.regeneration_cycle) {
                // Negative damage heals, and TakeDamage stops it at full health; enemy tiles come
                // through here even when unhurt.
                TakeDamage(-c.regeneration_amount * maxHealth);
                regenerationTime -= c.regeneration_cycle;
            }
        }
    } else {
        // Reached by healthy connected structures, altars and the dark sage; a later decay or
        // healing then starts a full cycle.
        decayTime = 0;
        regenerationTime = 0;
    }
}

// --- damage ---------------------------------------------------------------------------------------

void Tile::TakeDamage(float damage) {
    // The negated comparison also turns away a health that is not a number. A dead tile cannot be
    // healed back, only transformed.
    if (!alive || !(health > 0)) {
        return;
    }
    LevelHub* hub = Hub();
    // Answers a hit on an unhurt dark sage. Update does not heal it, so regeneration cannot bring
    // the blast back.
    if (type == TileType::DARK_SAGE && damage > 0 && health == maxHealth) {
        CreateSeederBlast(*this, BlastKind::DARK);
    }
    health -= damage;
    // Heavy blows (50 and more) neither hold back the healing nor raise an alert.
    if (damage > 0 && damage < 50) {
        regenerationWait = 0;
        // Update counts damageAlerted down, so one attack does not raise an alert with every hit.
        if (gameObject()->CompareTag("Friendly") && damageAlerted <= 0) {
            const ConfigUI& ui = *hub->uiConfig;
            bool tower = type == TileType::PROTECTOR || type == TileType::PURIFY;
            // Towers are meant to take hits: they call for help only when badly hurt.
            if (!tower || health < maxHealth * ui.percentDamageNotification) {
                CreateAlertNotification();
                damageAlerted = ui.waitDamageNotification;
            }
        }
    }
    health = std::min(health, maxHealth);
    if (health <= 0) {
        blockedBy.Reset();
        health = 0;
        // Set before the destruction is passed on, so that further damage arriving meanwhile is
        // turned away at the top.
        alive = false;
        if (UnitLogic* units = hub->unitLogic.Get()) {
            units->ReplaceTarget(this); // its attackers turn to the next target at once
        }
        PlaySound("destroy");
        // The side must be read here, as the transformation below resets the tag.
        if (gameObject()->CompareTag("Friendly")) {
            hub->State().endStats.structuresLosts += 1;
        }
        TransformTileTo(TileType::EMPTY, false);
    }
    RefreshBars();
}

void Tile::CreateAlertNotification() {
    // Out of view, a marker at the edge of the screen points the way; on the map an arrow blinks.
    if (LevelView* view = Hub()->uiLogic.Get()) {
        view->ShowDamageAlert(*this, !Utility::InCamera(gameObject()->Position()));
    }
    PlaySound("alert");
}

// With `replace`, the searching flag is left as it was; otherwise the call ends the search, even
// when the target is null.
void Tile::SetTarget(GameElement* t, bool replace) {
    target = Ref<GameElement>(t);
    if (!replace) {
        lookingForTarget = false;
    }
}

float Tile::GetTime() const {
    return TileStructures::GetTime(*this);
}

// --- the player's hand ----------------------------------------------------------------------------

void Tile::Press() {
    if (!interactive) {
        return;
    }
    LevelHub* hub = Hub();
    if (hub->levelLogic->developerMode) {
        // Developer keys transform the tile at once, tested in this order.
        auto pick = [this](TileType built, TileType deposit) {
            // Gives the structure on its own deposit and the deposit on anything else. Pressing
            // with key 2 held on bare ground lays a water deposit, a second press builds the
            // extractor, a third goes back to the deposit.
            return type == deposit ? built : deposit;
        };
        struct DevKey {
            KeyCode key;
            TileType to;
        };
        const DevKey keys[] = {
            {KeyCode::ALPHA1, TileType::ROOTS},
            {KeyCode::ALPHA2, pick(TileType::WATER_EXTRACTOR, TileType::WATER_AVAILABLE)},
            {KeyCode::ALPHA3, pick(TileType::NUTRIENT_EXTRACTOR, TileType::NUTRIENT_AVAILABLE)},
            {KeyCode::ALPHA4, pick(TileType::SEEDER, TileType::SEEDER_AVAILABLE)},
            {KeyCode::ALPHA5, TileType::PROTECTOR},
            {KeyCode::ALPHA6, pick(TileType::PURIFY, TileType::PURIFY_AVAILABLE)},
            {KeyCode::ALPHA7, TileType::BARRACKS},
            {KeyCode::ALPHA8, TileType::DARK_BARRACKS},
            {KeyCode::ALPHA9, TileType::DARK_PROTECTOR},
            {KeyCode::ALPHA0, TileType::DARK_SAGE},
        };
        for (const DevKey& k : keys) {
            if (Input::GetKey(k.key)) {
                if (k.key == KeyCode::ALPHA4) {
                    // Lets a seeder rebuilt by key set off its opening blast again.
                    firstConstructed = true;
                }
                // Costs and the build table are bypassed, and the return keeps the menu from
                // opening on the same press.
                TransformTileTo(k.to, false);
                return;
            }
        }
        if (Input::GetKey(KeyCode::DELETE_KEY)) {
            TransformTileTo(TileType::EMPTY, false);
            RefreshBars();
            return;
        }
    }
    if (!CameraAcceptsPress()) {
        return;
    }
    // With the menu open, a press on an interactive tile only closes it; choosing another tile
    // takes a second press.
    if (BuildMenuOpen()) {
        PlaySound("click");
        HideBuildMenu();
    } else if (CanSelect()) {
        PlaySound("click");
        ShowBuildMenu(*this);
    }
}

// The list matches the starting types of MayBecome; a type given a build there must be added here
// to be selectable. A tile already waiting in the queue is refused, so the menu cannot order it
// twice.
bool Tile::CanSelect() const {
    switch (type) {
    case TileType::EMPTY:
    case TileType::SEEDER_AVAILABLE:
    case TileType::WATER_AVAILABLE:
    case TileType::NUTRIENT_AVAILABLE:
    case TileType::ROOTS:
    case TileType::PURIFY_AVAILABLE:
        break;
    default:
        return false;
    }
    return !Hub()->tileLogic->delayBuild.ContainsTile(this) && !IsEnemyTile();
}

// Asked when a build is considered and again by the queue just before it builds, because the
// ground may have darkened in between.
bool Tile::TakesBuild(TileType newType) const {
    return !IsEnemyTile() && MayBecome(type, newType);
}

// Returns 0 when the tile cannot take the type, 1 when it could but the resources fall short, and
// 2 when it can be built now.
int32_t Tile::CanBuild(TileType newType, const Path* path, Tile* tileToBuild) const {
    if (!TakesBuild(newType)) {
        return 0;
    }
    return Hub()->resourceLogic->HaveEnoughToBuyTile(newType, path, tileToBuild) ? 2 : 1;
}

// Checks only the price; whether the tile takes the type must be asked before, through CanBuild.
// It returns false before anything is bought or queued.
bool Tile::Build(TileType newType, const Path* path, Tile* tileToBuild) {
    LevelHub* hub = Hub();
    ResourceLogic& resources = *hub->resourceLogic;
    if (!resources.HaveEnoughToBuyTile(newType, path, tileToBuild)) {
        return false;
    }
    MapResources price = *resources.GetCost(newType, path, tileToBuild);
    resources.BuyTile(newType, path, tileToBuild);
    if (newType != TileType::ROOTS) {
        PlaySound("build");
    }
    // Without a path there are no roots to lay, so the tile changes at once.
    if (path == nullptr) {
        TransformTileTo(newType, false);
        return true;
    }
    // Each queued element keeps its part of the price, to be given back exactly if it is never
    // built: the roots share the path's rounded price, the structure keeps the rest (its
    // surcharge or credit included).
    MapResources pathPrice = resources.GetPathCost(path);
    DelayBuild& queue = hub->tileLogic->delayBuild;
    MapResources given;
    const size_t n = path->size();
    // From the network outwards: the path was planned from this tile.
    for (size_t i = 0; i < n; ++i) {
        // The last root takes what the others left, so rounding loses nothing: 10 seeds over 3
        // roots give about 3.33, 3.33 and the remaining 3.34.
        MapResources share = i + 1 < n ? Share(pathPrice, n) : Minus(pathPrice, given);
        given = {given.seeds + share.seeds, given.water + share.water, given.nutrients + share.nutrients};
        queue.Add(TileType::ROOTS, (*path)[n - 1 - i], share);
    }
    // Queued after its roots, which bring the connection the queue waits for. With an empty path
    // the structure is the only element.
    queue.Add(newType, this, Minus(price, pathPrice));
    return true;
}

// --- connection and dark ground -------------------------------------------------------------------

bool Tile::IsConnected(bool friendly) const {
    const TileLogic* grid = Hub()->tileLogic.Get();
    // The enemy answer is kept until `sides` moves on, so repeated questions cost one comparison.
    // Code that changes a tile's side has to raise that counter, as SetSideAndStructure does, or
    // stale answers remain.
    if (!friendly && enemyNearAt == grid->sides) {
        return enemyNear;
    }
    const Tile* near[4] = {grid->GetTile(posX - 1, posY), grid->GetTile(posX + 1, posY),
                           grid->GetTile(posX, posY - 1), grid->GetTile(posX, posY + 1)};
    if (friendly) {
        // Connected means being in the network or touching it on one of four sides; diagonals do
        // not count.
        return connectedToSeeder || std::any_of(std::begin(near), std::end(near), [](const Tile* t) {
                   return t != nullptr && t->connectedToSeeder;
               });
    }
    // A dark altar does not darken its neighbours.
    auto darkens = [](const Tile* t) {
        return t != nullptr && t->type != TileType::DARK_ALTAR && t->gameObject()->CompareTag("Enemy");
    };
    enemyNear = darkens(this) || std::any_of(std::begin(near), std::end(near), darkens);
    enemyNearAt = grid->sides;
    return enemyNear;
}

bool Tile::IsEnemyTile() const {
    // A purifier lifts only the tile's own darkness; beside an enemy structure that darkens, the
    // ground stays hostile whatever else stands near.
    return IsConnected(false) || (darkTile && !IsPurified());
}

bool Tile::IsPurified() const {
    LevelHub* hub = Hub();
    const TileLogic* grid = hub->tileLogic.Get();
    int32_t d = hub->levelConfig->purify_distance;
    // Covers a square, corners included: a distance of 2 checks 5 by 5 = 25 tiles. The tile itself
    // is part of it, so a purifier cleans its own ground.
    for (int x = posX - d; x <= posX + d; ++x) {
        for (int y = posY - d; y <= posY + d; ++y) {
            const Tile* t = grid->GetTile(x, y);
            if (t != nullptr && t->type == TileType::PURIFY) {
                return true;
            }
        }
    }
    return false;
}

// --- look -----------------------------------------------------------------------------------------

void Tile::SetOrderInLayer(int32_t newOrder) {
    order = newOrder;
    if (TileView* v = view.Get()) {
        v->SetOrderInLayer(newOrder);
    }
}

Routine Tile::FadeIn() {
    // Five steps of a tenth of a second from transparent to opaque; the colours stay.
    constexpr int kSteps = 5;
    constexpr float kStepWait = 0.1f;
    // The view is looked up for every step, as it may be gone after a wait.
    auto setAlpha = [this](float a) {
        if (TileView* v = view.Get()) {
            v->SetFadeAlpha(a);
        }
    };
    setAlpha(0);
    for (int step = 1; step < kSteps; ++step) {
        co_await Wait(kStepWait);
        setAlpha(static_cast<float>(step) / kSteps);
    }
    co_await Wait(kStepWait);
    setAlpha(1);
    fadingIn = false;
    // A recolouring sweep passes over tiles that are fading in: this one takes the theme of now.
    UpdateColors();
}

// Like the other calls passed on to the view, this does nothing when there is none, so the tile's
// rules work without a picture.
void Tile::UpdateColors() {
    if (TileView* v = view.Get()) {
        v->UpdateColors();
    }
}

void Tile::UpdateTerrain() {
    if (TileView* v = view.Get()) {
        v->UpdateTerrain();
    }
}

// Refreshes the tile and its four direct neighbours, the same reach over which IsConnected lets an
// enemy darken the ground.
void Tile::UpdateNearTerrains() {
    TileLogic* grid = Hub()->tileLogic.Get();
    if (grid == nullptr) {
        return;
    }
    UpdateTerrain();
    const int near[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& d : near) {
        if (Tile* t = grid->GetTile(posX + d[0], posY + d[1])) {
            t->UpdateTerrain();
        }
    }
    // The deposit counts too: a destroyed purifier has already become one by now, and the ground
    // around it loses its cleaning.
    if (type != TileType::PURIFY && type != TileType::PURIFY_AVAILABLE) {
        return;
    }
    // A purifier cleans the ground around it: the purifier deposits there may show their sign again.
    int32_t reach = Hub()->levelConfig->purify_distance;
    for (int x = posX - reach; x <= posX + reach; ++x) {
        for (int y = posY - reach; y <= posY + reach; ++y) {
            Tile* t = grid->GetTile(x, y);
            if (t != nullptr && (t->type == TileType::PURIFY || t->type == TileType::PURIFY_AVAILABLE)) {
                if (TileView* v = t->view.Get()) {
                    v->UpdateResource();
                }
            }
        }
    }
}

void Tile::StartTransformIn(bool immediate) {
    if (TileView* v = view.Get()) {
        v->StartTransformIn(immediate);
    }
}

void Tile::StartTransformOut(bool immediate) {
    if (TileView* v = view.Get()) {
        v->StartTransformOut(immediate);
    }
}

void Tile::ShowBirthOrDeath(TileType oldType, bool built) {
    if (TileView* v = view.Get()) {
        v->ShowTransformParticles(oldType, built);
    }
}

// The health and progress bars come with the game elements' bars.
void Tile::RefreshBars() {
    UpdateHealthBar();
    UpdateProgressBar();
}

// Restoring and filling both go through TileStructures, so a structure's stored fields are handled
// there and not in the tile.
void Tile::RestoreStructureState(const TileData& d) {
    TileStructures::Restore(*this, d);
}

void Tile::FillStructureState(TileData& d) const {
    TileStructures::Fill(*this, d);
}

} // namespace sw
