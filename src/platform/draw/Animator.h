#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sw {

class AnimationClip;
class AnimatorController;
class SpriteRenderer;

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

    const std::string& CurrentState() const;
    // Seconds in the current state, and the fraction of its clip played (above 1 past the end).
    float StateTime() const { return stateTime; }
    float NormalizedTime() const;

    // Advances by `seconds`: transitions first, then the pose. The engine calls it every frame.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    void EvaluateTransitions();
    void Enter(int next, float time);
    void Apply();
    const AnimationClip* Clip() const;

    std::string controllerName;
    const AnimatorController* controller = nullptr;
    // By the controller's indices: parameter values, armed triggers, the current state (-1 none).
    std::vector<int> values;
    std::vector<char> armed;
    int state = -1;
    float stateTime = 0;
    // The current state's clip, loaded again when the clip cache was cleared.
    mutable const AnimationClip* clip = nullptr;
    mutable uint64_t clipEpoch = 0;
    Ref<SpriteRenderer> sprite;
};

} // namespace sw
