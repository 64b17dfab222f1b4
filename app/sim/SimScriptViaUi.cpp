/*
 * Plays a script's builds as pointer gestures on the interface, one gesture at a time. Step works
 * as a state machine: it waits while a gesture is under way, and once the outcome is in, the
 * current phase looks at the screen and queues the next gesture through Play. A build that
 * succeeds passes through Reveal, AfterTileTap, Settle, Choose and AfterChoice. Success and
 * failure both end in Finish, which reports to the script and frees the player for the next
 * action. The phases share `action`, the index of the script's action in hand, or -1 between
 * actions.
 */
#include "SimScriptViaUi.h"

#include "camera/LevelCameraLogic.h"
#include "core/LevelHub.h"
#include "foundation/BaseExtensionsUtilities.h"
#include "map/Tile.h"
#include "map/TileLogic.h"
#include "platform/draw/Camera.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/BuildMenu.h"
#include "ui/BuildMenuButton.h"
#include "ui/CanvasLogic.h"
#include "ui/TutorialPanel.h"
#include "ui/UILogic.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace sw {

namespace {

// How this player behaves, not how the game plays: a pointer stays this share of the screen's
// shorter side away from its edges, a drag takes this long, and the build menu gets this long
// to come to rest before the player gives up on it.
constexpr float kEdgeShare = 0.05f;
constexpr float kDragSeconds = 0.3f;
constexpr double kSettleSeconds = 3;
// Drags toward one tile before it counts as out of reach.
constexpr int kMaxDrags = 6;

float ScreenW() {
    return static_cast<float>(Screen::Width());
}
float ScreenH() {
    return static_cast<float>(Screen::Height());
}
// Turns a point counted from the top left into one counted from the bottom left, and back: on a
// screen 720 high, y = 100 becomes 620 and 620 becomes 100.
Vec2 Flip(Vec2 p) {
    return {p.x, ScreenH() - p.y};
}

LevelCameraLogic* ViewLogic() {
    UILogic* ui = UILogic::Current();
    return ui != nullptr ? ui->cameraLogic.Get() : nullptr;
}

BuildMenu* Menu() {
    CanvasLogic* c = UILogic::CurrentCanvas();
    return c != nullptr ? c->buildMenu.Get() : nullptr;
}

bool Leaving(GameObject* g) {
    for (; g != nullptr; g = g->Parent()) {
        if (BaseExtensionsUtilities::IsOnTransitionOut(g)) {
            return true;
        }
    }
    return false;
}

std::string Where(Vec2 p) {
    return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

} // namespace

SimScriptViaUi::SimScriptViaUi(SimScript& s, InputScriptPlayer& player, bool asTouch)
    : script(s), input(player), touch(asTouch) {
    script.via = touch ? "touch" : "mouse";
}

nlohmann::ordered_json SimScriptViaUi::Gestures() const {
    return {
        {"taps", taps}, {"drags", dragsMade}, {"dialogsClosed", dialogsClosed}, {"longestStep", longestStep}};
}

// Queue returns the index under which Step later finds the outcome. The text and the point are
// kept to explain a gesture that fails.
void SimScriptViaUi::Play(InputScript::Kind kind, const std::string& text, Vec2 from, Vec2 to) {
    InputScript::Event e;
    e.kind = kind;
    e.text = text;
    e.from = from;
    e.to = to;
    e.seconds = kDragSeconds;
    if (kind == InputScript::Kind::TAP_UI) {
        // The target's name is whatever follows the first space, so the text must keep its "tap-ui
        // " in front.
        e.name = text.substr(text.find(' ') + 1);
    }
    if (kind == InputScript::Kind::TAP_TILE && action >= 0) {
        const SimScript::Action& a = script.Actions()[static_cast<size_t>(action)];
        e.tileX = a.x;
        e.tileY = a.y;
    }
    gesture = static_cast<long long>(input.Queue(e));
    gestureText = text;
    gesturePoint = from;
    if (kind == InputScript::Kind::DRAG) {
        ++dragsMade;
    } else {
        ++taps;
    }
}

Tile* SimScriptViaUi::ActionTile() const {
    LevelHub* hub = LevelHub::Instance();
    if (hub == nullptr || !hub->tileLogic || action < 0) {
        return nullptr;
    }
    const SimScript::Action& a = script.Actions()[static_cast<size_t>(action)];
    return hub->tileLogic->GetTile(a.x, a.y);
}

// Projects the tile's position and flips it to the count from the top left. The point may lie off
// the screen, which Clear then turns down.
bool SimScriptViaUi::TilePoint(const Tile& tile, Vec2& topLeft) {
    Camera* cam = Camera::Main();
    if (cam == nullptr) {
        return false;
    }
    Vec3 s = cam->WorldToScreenPoint(tile.gameObject()->Position());
    topLeft = Flip({s.x, s.y});
    return true;
}

// On a 1280 x 720 screen the edge is 0.05 * 720 = 36 pixels, so only points with x from 36 to 1244
// and y from 36 to 684 can be clear. Elements on their way out do not count, as Under passes them
// over.
bool SimScriptViaUi::Clear(Vec2 p) {
    float edge = kEdgeShare * std::min(ScreenW(), ScreenH());
    if (p.x < edge || p.y < edge || p.x > ScreenW() - edge || p.y > ScreenH() - edge) {
        return false;
    }
    return Under(p).empty();
}

std::string SimScriptViaUi::Under(Vec2 p) {
    for (GameObject* hit : EventSystem::RaycastAll(Flip(p))) {
        if (!Leaving(hit)) {
            return hit->name;
        }
    }
    return "";
}

bool SimScriptViaUi::FindClearPoint(Vec2 near, Vec2& out) const {
    if (Clear(near)) {
        out = near;
        return true;
    }
    // The nearest clear point of a grid over the screen.
    float step = std::min(ScreenW(), ScreenH()) / 16;
    // A negative best means none found yet. On 1280 x 720 the step is 45 pixels, starting at 22.5,
    // which gives 28 by 16 points. The distance is tested before Clear, so the raycast runs only
    // for points nearer than the best so far.
    float best = -1;
    for (float y = step / 2; y < ScreenH(); y += step) {
        for (float x = step / 2; x < ScreenW(); x += step) {
            Vec2 p{x, y};
            float d = Vec2::Distance(p, near);
            if ((best < 0 || d < best) && Clear(p)) {
                best = d;
                out = p;
            }
        }
    }
    return best >= 0;
}

bool SimScriptViaUi::CloseDialog() {
    CanvasLogic* c = UILogic::CurrentCanvas();
    const TutorialPanel* t = c != nullptr ? c->tutorialPanel.Get() : nullptr;
    Button* b = t != nullptr ? t->ShownDialogButton() : nullptr;
    if (b == nullptr) {
        return false;
    }
    // The phase stays as it is, so once this tap is over Step goes on where it was.
    Play(InputScript::Kind::TAP_UI, "tap-ui " + b->gameObject()->name);
    ++dialogsClosed;
    return true;
}

void SimScriptViaUi::Step(float now) {
    gameTime = now;
    if (gesture >= 0) {
        const InputScriptPlayer::Outcome& o = input.Outcomes()[static_cast<size_t>(gesture)];
        if (!o.done && o.refused.empty()) {
            return;
        }
        gesture = -1;
        if (!o.refused.empty()) {
            // Without an action in hand there is nothing to report; the phase stays, and a later
            // step tries again.
            if (action >= 0) {
                Finish(gestureText + ": " + o.refused);
            }
            return;
        }
        // The gesture is over: its phase goes on below.
    } else if (CloseDialog()) {
        // A dialog over the level is read and closed before anything else.
        return;
    }
    switch (phase) {
    case Phase::IDLE: {
        // TakeDue marks the action as taken, so from here on it has to end in Finish, or the
        // script never counts as finished.
        action = script.TakeDue(now);
        if (action < 0) {
            return;
        }
        drags = 0;
        takenAt = now;
        BuildMenu* menu = Menu();
        phase = menu != nullptr && menu->inScreen ? Phase::CLOSE_MENU : Phase::REVEAL;
        if (phase == Phase::REVEAL) {
            Reveal();
        } else {
            // Steps again at once so that CLOSE_MENU starts in this frame; `gesture` is -1 here,
            // so the call does not stop at the wait.
            Step(now);
        }
        return;
    }
    case Phase::CLOSE_MENU: {
        BuildMenu* menu = Menu();
        if (menu == nullptr || !menu->inScreen) {
            // This phase serves both before and after an action: with one in hand it goes on to
            // the tile, without one it returns to IDLE.
            phase = action >= 0 ? Phase::REVEAL : Phase::IDLE;
            if (action >= 0) {
                Reveal();
            }
            return;
        }
        // A tap on the map away from the ring closes it.
        Vec2 p;
        if (!FindClearPoint({ScreenW() / 2, ScreenH() / 2}, p)) {
            Finish("the build menu stays open: no point of the map is clear of the interface");
            return;
        }
        Play(InputScript::Kind::TAP, "tap " + Where(p), p);
        return;
    }
    case Phase::REVEAL:
        Reveal();
        return;
    case Phase::TAP_TILE:
        AfterTileTap();
        return;
    case Phase::SETTLE:
        Settle();
        return;
    case Phase::CHOOSE:
    case Phase::CONFIRM:
        AfterChoice();
        return;
    }
}

// Runs again after each drag and measures everything anew. It ends in a tap on the tile, one more
// drag, or Finish.
void SimScriptViaUi::Reveal() {
    phase = Phase::REVEAL;
    Tile* tile = ActionTile();
    LevelCameraLogic* view = ViewLogic();
    Vec2 p;
    if (tile == nullptr || view == nullptr || !TilePoint(*tile, p)) {
        Finish("there is no map to play on");
        return;
    }
    // Once the map stands still under a drag, more of them would not help, so this gives up before
    // kMaxDrags.
    if (drags > 0 && Vec2::Distance(view->CurrentPosition(), viewBefore) < 1e-5f && !Clear(p)) {
        Finish("the map did not move under a drag toward the tile (at " + Where(p) + ")");
        return;
    }
    if (Clear(p)) {
        phase = Phase::TAP_TILE;
        // AfterTileTap and Built compare against these two values, so they are read before the tap
        // is queued.
        typeBefore = tile->type;
        pressesBefore = view->tilePresses;
        Play(InputScript::Kind::TAP_TILE,
             "tap-tile " + std::to_string(tile->posX) + " " + std::to_string(tile->posY), p);
        return;
    }
    if (drags >= kMaxDrags) {
        std::string under = Under(p);
        Finish("the tile stays " + (under.empty() ? std::string("at the screen's edge") : "under " + under) +
               " after " + std::to_string(drags) + " drags (at " + Where(p) + ")");
        return;
    }
    // Drag the map so that the tile comes to the clear point nearest the middle of the screen.
    Vec2 target;
    if (!FindClearPoint({ScreenW() / 2, ScreenH() / 2}, target)) {
        Finish("no point of the map is clear of the interface");
        return;
    }
    Vec2 d = target - p;
    float length = Vec2::Distance(target, p);
    // The first pixels of a drag only tell it from a tap: they do not move the map.
    float tolerance = view->dragTolerance * BaseCamera2D::PixelScale();
    // One and a half tolerances are added along the same direction: 300 pixels with a tolerance of
    // 10 become 315. The test also keeps a zero length out of the division.
    if (length > 0) {
        d = d * ((length + tolerance * 1.5f) / length);
    }
    // Both ends of the drag on the screen, away from its edges: a longer way takes more drags.
    float edge = kEdgeShare * std::min(ScreenW(), ScreenH());
    // With a 36 pixel edge on 1280 x 720 a drag may span 1208 by 648. A way of (1510, 0) is scaled
    // by 0.8 to 1208 and, centred on the screen, runs from x = 36 to x = 1244. The lower bound of
    // 1 avoids dividing by zero when the drag is straight across or straight down.
    float scale = std::min(1.f, std::min((ScreenW() - 2 * edge) / std::max(std::fabs(d.x), 1.f),
                                         (ScreenH() - 2 * edge) / std::max(std::fabs(d.y), 1.f)));
    d = d * scale;
    Vec2 mid{ScreenW() / 2, ScreenH() / 2};
    Vec2 from = mid - d * 0.5f;
    Vec2 to = mid + d * 0.5f;
    Vec2 start;
    if (!Clear(from) && FindClearPoint(from, start)) {
        // Start on the map, not on a panel; the end may lie anywhere on the screen.
        Vec2 shift = start - from;
        from = start;
        to = to + shift;
        // Clamping may shorten the drag; the next Reveal then makes up the rest.
        to.x = std::clamp(to.x, edge, ScreenW() - edge);
        to.y = std::clamp(to.y, edge, ScreenH() - edge);
    }
    viewBefore = view->CurrentPosition();
    ++drags;
    Play(InputScript::Kind::DRAG, "drag " + Where(from) + " " + Where(to), from, to);
}

void SimScriptViaUi::AfterTileTap() {
    Tile* tile = ActionTile();
    BuildMenu* menu = Menu();
    if (tile != nullptr && menu != nullptr && menu->OpenTile() == tile) {
        phase = Phase::SETTLE;
        settleSince = Engine::Get().GetTime().unscaledTime;
        Settle();
        return;
    }
    LevelCameraLogic* view = ViewLogic();
    const Tile* pressed = view != nullptr ? view->lastPressedTile.Get() : nullptr;
    // The counter tells a press made by this tap from an older one that lastPressedTile may still
    // hold.
    bool pressedAny = view != nullptr && view->tilePresses != pressesBefore;
    std::string under = Under(gesturePoint);
    std::string why;
    if (!under.empty()) {
        why = "the tap reached " + under;
    } else if (!pressedAny) {
        why = "the tap reached no tile";
    } else if (pressed != tile && pressed != nullptr) {
        why = "the tap reached the tile (" + std::to_string(pressed->posX) + ", " +
              std::to_string(pressed->posY) + ")";
    }
    std::string rules = SimScript::WhyNot(script.Actions()[static_cast<size_t>(action)]);
    if (!rules.empty()) {
        why += (why.empty() ? "" : "; ") + rules;
    }
    if (why.empty()) {
        why = "the tile took the tap and the build menu did not open";
    }
    Finish("tap-tile opened no build menu: " + why);
}

void SimScriptViaUi::Settle() {
    BuildMenu* menu = Menu();
    LevelCameraLogic* view = ViewLogic();
    Tile* tile = ActionTile();
    if (menu == nullptr || view == nullptr || menu->OpenTile() != tile) {
        Finish("the build menu closed before a structure was chosen");
        return;
    }
    bool resting = !view->IsMoving() && !view->IsZooming() &&
                   !BaseExtensionsUtilities::IsOnTransitionIn(menu->gameObject());
    if (!resting) {
        // The wait is measured on the engine's unscaled time, not on the game time the script
        // counts.
        if (Engine::Get().GetTime().unscaledTime - settleSince > kSettleSeconds) {
            Finish("the build menu never came to rest");
        }
        return;
    }
    Choose(false);
}

void SimScriptViaUi::Choose(bool again) {
    phase = again ? Phase::CONFIRM : Phase::CHOOSE;
    const SimScript::Action& a = script.Actions()[static_cast<size_t>(action)];
    Vec2 p;
    std::string why;
    std::string name = TileTypeName(a.type);
    // The point is kept for AfterChoice, which looks at what lies under it if nothing was built.
    if (InputScriptPlayer::InterfacePoint(name, p, why)) {
        gesturePoint = p;
    }
    Play(InputScript::Kind::TAP_UI, "tap-ui " + name, p);
}

void SimScriptViaUi::AfterChoice() {
    if (Built()) {
        Finish("");
        return;
    }
    BuildMenu* menu = Menu();
    const BuildMenuButton* selected = menu != nullptr ? menu->selectedButton.Get() : nullptr;
    const SimScript::Action& a = script.Actions()[static_cast<size_t>(action)];
    // Only CHOOSE leads to another tap; in CONFIRM this test fails, so a build gets two taps on
    // its button at most.
    if (touch && phase == Phase::CHOOSE && selected != nullptr && selected->tileToBuild == a.type) {
        // A finger's first tap chooses; the second builds.
        Choose(true);
        return;
    }
    std::string why;
    std::string under = Under(gesturePoint);
    std::string rules = SimScript::WhyNot(a);
    if (!rules.empty()) {
        why = rules;
    } else if (under != TileTypeName(a.type)) {
        why = "the tap at " + Where(gesturePoint) + " reached " + (under.empty() ? "the map" : under);
    } else {
        why = "the button took the tap and built nothing";
    }
    Finish(gestureText + " built nothing: " + why);
}

// A build counts as taken when the tile's type has changed since the tap on it, or when the tile
// waits in delayBuild.
bool SimScriptViaUi::Built() const {
    Tile* tile = ActionTile();
    LevelHub* hub = LevelHub::Instance();
    return tile != nullptr && hub != nullptr &&
           (tile->type != typeBefore || hub->tileLogic->delayBuild.ContainsTile(tile));
}

// With `action` back at -1, CLOSE_MENU leads to IDLE and not to Reveal. An action taken at 12 and
// ended at 14.5 game seconds counts as 2.5 for longestStep.
void SimScriptViaUi::Finish(const std::string& reason) {
    if (action >= 0) {
        script.Report(static_cast<size_t>(action), gameTime, reason);
        longestStep = std::max(longestStep, gameTime - takenAt);
    }
    action = -1;
    BuildMenu* menu = Menu();
    // A player who gave up on a step closes the menu it left open.
    phase = menu != nullptr && menu->inScreen ? Phase::CLOSE_MENU : Phase::IDLE;
}

} // namespace sw
