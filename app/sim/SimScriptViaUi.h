#pragma once

#include "SimScript.h"

#include "map/TileType.h"
#include "platform/base/Math.h"
#include "platform/input/InputScript.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace sw {

class InputScriptPlayer;
class Tile;

// Plays a --script plan as a player would, through the interface: for each build, when it is due,
// drags the map until the tile lies on screen clear of the interface, taps the tile, waits for the
// build menu to come to rest, taps the button of the structure (with a finger a second time, which
// builds) and looks whether the build was taken. Every gesture goes through the input player, the
// path --input takes; the introduction and the lessons' dialogs are closed by a tap on their
// button. A step that fails ends its action, reported with what the interface did and why the
// rules would refuse it, if they would.
class SimScriptViaUi {
public:
    SimScriptViaUi(SimScript& script, InputScriptPlayer& input, bool touch);

    // Once a frame, before it runs: the next gesture once the last one is over.
    void Step(float gameTime);
    // The gestures made, for the summary.
    nlohmann::ordered_json Gestures() const;

private:
    enum class Phase { IDLE, CLOSE_MENU, REVEAL, TAP_TILE, SETTLE, CHOOSE, CONFIRM };

    // Plays one event from the next frame on; the phase goes on once it is over.
    void Play(InputScript::Kind kind, const std::string& text, Vec2 from = {}, Vec2 to = {});
    bool CloseDialog();
    void Reveal();
    void AfterTileTap();
    void Settle();
    void Choose(bool again);
    void AfterChoice();
    // The action ends: done with an empty reason, else refused for it.
    void Finish(const std::string& reason);
    Tile* ActionTile() const;
    bool Built() const;
    // Points are screen pixels from the top left, as --input counts them.
    static bool Clear(Vec2 topLeft);
    static std::string Under(Vec2 topLeft);
    static bool TilePoint(const Tile& tile, Vec2& topLeft);
    bool FindClearPoint(Vec2 near, Vec2& out) const;

    SimScript& script;
    InputScriptPlayer& input;
    bool touch;
    Phase phase = Phase::IDLE;
    int action = -1;
    float gameTime = 0;
    // The gesture under way (an index into the player's outcomes) and what it was.
    long long gesture = -1;
    std::string gestureText;
    Vec2 gesturePoint;
    // The action's tile as it was before the choice, and the view before a drag.
    TileType typeBefore = TileType::EMPTY;
    long long pressesBefore = 0;
    Vec2 viewBefore;
    int drags = 0;
    double settleSince = -1;
    int taps = 0, dragsMade = 0, dialogsClosed = 0;
    // Game seconds from taking an action to its end, the longest so far.
    float takenAt = 0, longestStep = 0;
};

} // namespace sw
