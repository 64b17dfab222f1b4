#pragma once

#include <map>
#include <string>
#include <vector>

namespace sw {

class AnimationClip;

// The state machine an Animator runs, authored in assets/anim/controllers/NAME.json:
//   { "parameters": {"AnimState": 0}, "triggers": ["Hit"], "default": "appear",
//     "states": {"appear": "structure_appear", "idle": "structure_idle"},
//     "transitions": [
//       {"from": "any", "to": "idle", "when": [{"parameter": "AnimState", "equals": 1}]},
//       {"from": "appear", "to": "idle", "exitTime": 1},
//       {"from": "any", "to": "hit", "trigger": "Hit"} ] }
// Transitions are tried in file order; the first whose conditions hold is taken. A transition
// from "any" never re-enters the state it leads to. "exitTime" is the fraction of the source
// clip that must have played.
class AnimatorController {
public:
    struct Condition {
        enum class Op { EQUALS, NOT_EQUALS, GREATER, LESS };
        std::string parameter;
        Op op = Op::EQUALS;
        int value = 0;
    };
    struct Transition {
        std::string from; // a state or "any"
        std::string to;
        std::vector<Condition> conditions;
        std::string trigger; // consumed when the transition is taken
        float exitTime = -1; // < 0: none
    };
    struct State {
        std::string name;
        std::string clip;
        float speed = 1;
    };

    // The machine with its names turned into indices when it is loaded, so that an Animator runs
    // it every frame without comparing a string.
    struct Step {
        struct Test {
            int parameter = 0;
            Condition::Op op = Condition::Op::EQUALS;
            int value = 0;
        };
        int from = -1; // a state's index, -1 for "any"
        int to = 0;
        int trigger = -1; // an index in triggers, -1 for none
        float exitTime = -1;
        std::vector<Test> tests;
    };

    std::string name;
    std::map<std::string, int> parameters;
    std::vector<std::string> triggers;
    std::string defaultState;
    std::map<std::string, State> states;
    std::vector<Transition> transitions;
    // The same by index: states and parameters in name order, the transitions in file order.
    std::vector<State> stateList;
    std::vector<std::string> parameterNames;
    std::vector<int> parameterDefaults;
    std::vector<Step> steps;
    // By state, and last for no state: the steps that may leave it, in file order (its own and
    // those from "any" that lead elsewhere).
    std::vector<std::vector<int>> stepsFrom;
    const std::vector<int>& StepsFrom(int state) const {
        return stepsFrom[state >= 0 ? static_cast<size_t>(state) : stateList.size()];
    }
    int defaultIndex = 0;

    const State* FindState(const std::string& state) const;
    // -1 when there is no such state, parameter or trigger.
    int StateIndex(const std::string& state) const;
    int ParameterIndex(const std::string& parameter) const;
    int TriggerIndex(const std::string& trigger) const;

    // Throws ContentError naming the file and field; checks that every clip exists.
    static AnimatorController FromText(const std::string& text, const std::string& name,
                                       const std::string& source);
    // Cached; nullptr and one log line when missing or broken.
    static const AnimatorController* Load(const std::string& name);
    static std::string PathOf(const std::string& name);
    static void ClearCache();

private:
    void Index();
};

} // namespace sw
