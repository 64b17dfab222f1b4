/*
 * Reads animator controllers from JSON, checks them and turns their names into indices, so that a
 * bad reference shows at load time and not while animating. Load looks in the cache first, then
 * reads the file and hands its text to FromText. That fills the name-keyed containers, checking
 * references as it goes, and calls Index last to derive the indexed lists from them. The cache
 * owns every controller it hands out, so pointers from Load are good only until ClearCache.
 */
#include "platform/draw/AnimatorController.h"

#include "platform/base/Log.h"
#include "platform/draw/AnimationClip.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace sw {

namespace {
std::map<std::string, std::unique_ptr<AnimatorController>>& Cache() {
    static std::map<std::string, std::unique_ptr<AnimatorController>> cache;
    return cache;
}
} // namespace

std::string AnimatorController::PathOf(const std::string& name) {
    return Assets::Path("anim/controllers/" + name + ".json");
}

const AnimatorController::State* AnimatorController::FindState(const std::string& state) const {
    auto it = states.find(state);
    return it == states.end() ? nullptr : &it->second;
}

// The index is the state's position in the map's key order, which is also its place in stateList
// because Index walks the same map. States written as idle, appear in the file get appear 0 and
// idle 1. The walk to count the position is linear, and adding a state later would shift the
// indices after it.
int AnimatorController::StateIndex(const std::string& state) const {
    auto it = states.find(state);
    return it == states.end() ? -1 : static_cast<int>(std::distance(states.begin(), it));
}

// Counts in key order like StateIndex, so the result fits both parameterNames and
// parameterDefaults.
int AnimatorController::ParameterIndex(const std::string& parameter) const {
    auto it = parameters.find(parameter);
    return it == parameters.end() ? -1 : static_cast<int>(std::distance(parameters.begin(), it));
}

// Triggers keep their file order, unlike states and parameters; a name listed twice resolves to
// its first place.
int AnimatorController::TriggerIndex(const std::string& trigger) const {
    auto it = std::find(triggers.begin(), triggers.end(), trigger);
    return it == triggers.end() ? -1 : static_cast<int>(it - triggers.begin());
}

// Must run once, on a controller whose maps and transitions are complete: it appends to the lists
// without clearing them, so a second run would double the states and steps.
void AnimatorController::Index() {
    for (const auto& [key, s] : states) {
        stateList.push_back(s);
    }
    for (const auto& [key, value] : parameters) {
        parameterNames.push_back(key);
        parameterDefaults.push_back(value);
    }
    defaultIndex = StateIndex(defaultState);
    for (const Transition& t : transitions) {
        Step step;
        // FromText has already refused unknown state names, so -1 here can only mean "any".
        step.from = t.from == "any" ? -1 : StateIndex(t.from);
        step.to = StateIndex(t.to);
        step.trigger = t.trigger.empty() ? -1 : TriggerIndex(t.trigger);
        step.exitTime = t.exitTime;
        for (const Condition& c : t.conditions) {
            step.tests.push_back({ParameterIndex(c.parameter), c.op, c.value});
        }
        steps.push_back(std::move(step));
    }
    // The last list serves an animator in no state.
    stepsFrom.assign(stateList.size() + 1, {});
    // Steps are the outer loop, so each list ends up in file order, which decides the transition
    // that wins. With appear 0, idle 1 and the steps any to idle, then appear to idle, the lists
    // are {0, 1} for appear, {} for idle and {0} for no state.
    for (size_t i = 0; i < steps.size(); ++i) {
        for (size_t s = 0; s <= stateList.size(); ++s) {
            const Step& t = steps[i];
            int state = s < stateList.size() ? static_cast<int>(s) : -1;
            // With no state, -1 matches no step's own source and differs from every target, so
            // that list holds exactly the steps from "any".
            if (t.from >= 0 ? t.from == state : t.to != state) {
                stepsFrom[s].push_back(static_cast<int>(i));
            }
        }
    }
}

// Parameters, triggers and states are read before the transitions because each transition is
// checked against them.
AnimatorController AnimatorController::FromText(const std::string& text, const std::string& name,
                                                const std::string& source) {
    JsonReader r = JsonReader::FromText(text, source);
    AnimatorController c;
    c.name = name;
    if (r.Has("parameters")) {
        JsonReader p = r.Child("parameters");
        for (const auto& key : p.Keys()) {
            c.parameters[key] = p.Int(key);
        }
    }
    if (r.Has("triggers")) {
        c.triggers = r.StringArray("triggers");
    }
    JsonReader states = r.Child("states");
    for (const auto& key : states.Keys()) {
        State s;
        s.name = key;
        s.clip = states.String(key);
        // One bad clip fails the whole controller. The loaded clip itself is not kept here, only
        // its name.
        if (AnimationClip::Load(s.clip) == nullptr) {
            states.Fail(key, "clip \"" + s.clip + "\" is missing or broken (" +
                                 AnimationClip::PathOf(s.clip) + ")");
        }
        c.states[key] = s;
    }
    if (c.states.empty()) {
        r.Fail("states", "a controller needs at least one state");
    }
    c.defaultState = r.String("default");
    if (c.FindState(c.defaultState) == nullptr) {
        r.Fail("default", "no state \"" + c.defaultState + "\"");
    }
    if (r.Has("transitions")) {
        auto list = r.Array("transitions");
        for (const auto& t : list) {
            Transition tr;
            tr.from = t.String("from");
            tr.to = t.String("to");
            if (tr.from != "any" && c.FindState(tr.from) == nullptr) {
                t.Fail("from", "no state \"" + tr.from + "\"");
            }
            if (c.FindState(tr.to) == nullptr) {
                t.Fail("to", "no state \"" + tr.to + "\"");
            }
            if (t.Has("trigger")) {
                tr.trigger = t.String("trigger");
                // An undeclared name would become index -1 in Index, which reads as "no trigger"
                // and would let the transition go without one.
                if (std::find(c.triggers.begin(), c.triggers.end(), tr.trigger) == c.triggers.end()) {
                    t.Fail("trigger", "not declared in \"triggers\"");
                }
            }
            if (t.Has("exitTime")) {
                tr.exitTime = t.Float("exitTime");
            }
            if (t.Has("when")) {
                for (const auto& w : t.Array("when")) {
                    Condition cond;
                    cond.parameter = w.String("parameter");
                    if (c.parameters.count(cond.parameter) == 0) {
                        w.Fail("parameter", "not declared in \"parameters\"");
                    }
                    // The keys are tried in this order and the first one present decides; a
                    // condition with both equals and less is tested for equality alone. A range
                    // takes two entries in "when".
                    if (w.Has("equals")) {
                        cond.op = Condition::Op::EQUALS;
                        cond.value = w.Int("equals");
                    } else if (w.Has("notEquals")) {
                        cond.op = Condition::Op::NOT_EQUALS;
                        cond.value = w.Int("notEquals");
                    } else if (w.Has("greater")) {
                        cond.op = Condition::Op::GREATER;
                        cond.value = w.Int("greater");
                    } else if (w.Has("less")) {
                        cond.op = Condition::Op::LESS;
                        cond.value = w.Int("less");
                    } else {
                        w.Fail("equals", "a condition needs equals, notEquals, greater or less");
                    }
                    tr.conditions.push_back(cond);
                }
            }
            // Without any of these the transition would hold at once, every time it was tried. An
            // exit time of 0 counts as given, a negative one as none.
            if (tr.conditions.empty() && tr.trigger.empty() && tr.exitTime < 0) {
                t.Fail("when", "a transition needs a condition, a trigger or an exit time");
            }
            c.transitions.push_back(tr);
        }
    }
    // Last, since the indices depend on the complete set of states and parameters.
    c.Index();
    return c;
}

const AnimatorController* AnimatorController::Load(const std::string& name) {
    auto& cache = Cache();
    // A hit may hold null, from an earlier failure; it is returned as it is, without reading the
    // file or logging again.
    if (auto it = cache.find(name); it != cache.end()) {
        return it->second.get();
    }
    std::unique_ptr<AnimatorController> ctrl;
    std::string path = PathOf(name);
    if (auto text = Files::ReadText(path)) {
        try {
            // FromText throws on bad content; ctrl then stays null and the error ends here as a
            // log line.
            ctrl = std::make_unique<AnimatorController>(FromText(*text, name, path));
        } catch (const ContentError& e) {
            Log::Error(std::string("Broken animator controller: ") + e.what());
        }
    } else {
        Log::Error("Missing animator controller \"" + name + "\": no file " + path);
    }
    // Taken before the move, which leaves ctrl empty.
    const AnimatorController* out = ctrl.get();
    // Failures are stored too, so a corrected file is picked up only after ClearCache.
    cache[name] = std::move(ctrl);
    return out;
}

void AnimatorController::ClearCache() {
    Cache().clear();
}

} // namespace sw
