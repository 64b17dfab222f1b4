#pragma once

#include "platform/scene/Component.h"

#include <map>
#include <set>
#include <string>

namespace sw {

class AnimationClip;
class AnimatorController;

// Runs an AnimatorController on its object: integer parameters and triggers choose the state,
// the state's clip sets the sprite frame and the animation pose of the object's SpriteRenderer.
class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false; // animate while the game is paused

    // Loads the controller (assets/anim/controllers/NAME.json) and enters its default state.
    // An empty name removes it. False when the controller is missing or broken.
    bool SetController(const std::string& name);
    const std::string& ControllerName() const { return controllerName; }
    // A controller is loaded: parameters and triggers have an effect.
    bool IsInitialized() const { return controller != nullptr; }

    void SetInteger(const std::string& parameter, int value);
    int GetInteger(const std::string& parameter) const;
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Jumps straight to a state.
    void Play(const std::string& state, float normalizedTime = 0);

    const std::string& CurrentState() const { return state; }
    // Seconds in the current state, and the fraction of its clip played (above 1 past the end).
    float StateTime() const { return stateTime; }
    float NormalizedTime() const;

    // Advances by `seconds`: transitions first, then the pose. The engine calls it every frame.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    void EvaluateTransitions();
    void Enter(const std::string& next, float time);
    void Apply() const;
    const AnimationClip* Clip() const;

    std::string controllerName;
    const AnimatorController* controller = nullptr;
    std::map<std::string, int> values;
    std::set<std::string> armed;
    std::string state;
    float stateTime = 0;
};

} // namespace sw
