#pragma once

#include "platform/base/Handle.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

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

    const std::string& CurrentState() const;
    // Seconds in the current state, and the fraction of its clip played (above 1 past the end).
    float StateTime() const;
    float NormalizedTime() const;

    // Advances by `seconds`: transitions first, then the pose. The engine calls it every frame.
    void Advance(float seconds);

protected:
    void Update() override;
    void OnDisable() override;

private:
    // False when it stopped after a chain of instant transitions with more to take.
    bool EvaluateTransitions();
    void Enter(int next, float time);
    void Apply();
    // After a step that took no transition: whether no exit time is still ahead, so that none can
    // be taken before a parameter, a trigger or the state changes.
    bool NoExitAhead() const;
    // Whether the state's clip shows the same frame and pose from now on.
    bool PoseStill() const;
    const AnimationClip* Clip() const;
    // The controller's index of a parameter, -1 when it has none.
    int ParameterIndex(const std::string& parameter) const;

    std::string controllerName;
    const AnimatorController* controller = nullptr;
    // By the controller's indices: parameter values, armed triggers, the current state (-1 none).
    std::vector<int> values;
    std::vector<char> armed;
    mutable std::string lastParameter;
    mutable int lastParameterIndex = -1;
    mutable bool lastParameterKnown = false;
    int state = -1;
    float stateTime = 0;
    // The current state's clip, loaded again when the clip cache was cleared.
    mutable const AnimationClip* clip = nullptr;
    mutable bool clipStill = false; // the loaded clip never changes: asked once
    mutable uint64_t clipEpoch = 0;
    Ref<SpriteRenderer> sprite;
    // Most animators sit in a state that nothing leaves before a parameter or a trigger changes
    // (quiet): their steps skip the transitions. Many of those show one still pose (a settled root,
    // a finished appearance): while resting, a step only keeps that pose on the sprite and counts
    // the time.
    bool quiet = false;
    float exitsBehindAt = 0; // the state's time at which a quiet one last found no exit time ahead
    bool resting = false;
    const std::string* restFrame = nullptr; // none: the clip leaves the sprite alone
    SpriteRenderer::Pose restPose;
    // One that rests with nothing to keep on the sprite sleeps out of the frame passes: its state's
    // time is then counted from the engine's clock, from `sleptAt` on at `sleepRate`.
    void SleepWhileResting(float rate);
    // Brings the state's time up to now and rejoins the frame passes.
    void WakeFromRest();
    double Clock(bool unscaled) const;
    double sleptAt = 0;
    float sleepRate = 0;
    bool sleptUnscaled = false;
};

} // namespace sw
