/*
 * Runs a state machine over animation clips and writes the resulting frame and pose to a
 * SpriteRenderer. Each Update takes due transitions, moves the state's time on and applies the
 * clip. To save work it steps down in stages: quiet means no transition can fire until something
 * changes, resting means the pose is fixed as well, and a resting animator without a frame sleeps,
 * its time then derived from the clock. Whatever could change the outcome must first wake it and
 * clear these flags.
 */
#include "platform/draw/Animator.h"

#include "platform/base/Log.h"
#include "platform/draw/AnimationClip.h"
#include "platform/draw/AnimatorController.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace sw {

bool Animator::SetController(const std::string& name) {
    WakeFromRest();
    controllerName = name;
    controller = name.empty() ? nullptr : AnimatorController::Load(name);
    // Values, armed triggers and the remembered parameter index belong to the old controller and
    // go before the new one is used, even if it fails to load.
    values.clear();
    armed.clear();
    lastParameterKnown = false;
    state = -1;
    stateTime = 0;
    clip = nullptr;
    clipEpoch = 0;
    if (controller == nullptr) {
        // Clearing the controller with an empty name is a success; a name that did not load is
        // not.
        return name.empty();
    }
    values = controller->parameterDefaults;
    armed.assign(controller->triggers.size(), 0);
    Enter(controller->defaultIndex, 0);
    return true;
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return controller != nullptr && state >= 0 ? controller->stateList[static_cast<size_t>(state)].name
                                               : none;
}

int Animator::ParameterIndex(const std::string& parameter) const {
    if (controller == nullptr) {
        return -1;
    }
    // Units set the same parameter every frame: the last answer is kept.
    if (!lastParameterKnown || parameter != lastParameter) {
        lastParameter = parameter;
        lastParameterIndex = controller->ParameterIndex(parameter);
        lastParameterKnown = true;
    }
    // May be -1: an unknown name is remembered as well.
    return lastParameterIndex;
}

void Animator::SetInteger(const std::string& parameter, int value) {
    if (controller == nullptr) {
        return;
    }
    int i = ParameterIndex(parameter);
    // The same value again changes nothing a transition asks: it stays quiet (a sleeping one is
    // woken all the same, its time kept as before).
    if (i >= 0 && values[static_cast<size_t>(i)] == value && !Sleeping()) {
        return;
    }
    WakeFromRest();
    if (i < 0) {
        Log::Warning("Animator \"" + controllerName + "\" has no parameter " + parameter);
        return;
    }
    values[static_cast<size_t>(i)] = value;
    // A transition may test this value, so the next step has to evaluate them again.
    quiet = resting = false;
}

int Animator::GetInteger(const std::string& parameter) const {
    int i = ParameterIndex(parameter);
    return i < 0 ? 0 : values[static_cast<size_t>(i)];
}

void Animator::SetTrigger(const std::string& trigger) {
    if (controller == nullptr) {
        return;
    }
    WakeFromRest();
    int i = controller->TriggerIndex(trigger);
    if (i < 0) {
        Log::Warning("Animator \"" + controllerName + "\" has no trigger " + trigger);
        return;
    }
    armed[static_cast<size_t>(i)] = 1;
    quiet = resting = false;
}

// Needs no waking: disarming a trigger can only hold a transition back, never allow one.
void Animator::ResetTrigger(const std::string& trigger) {
    int i = controller != nullptr ? controller->TriggerIndex(trigger) : -1;
    if (i >= 0) {
        armed[static_cast<size_t>(i)] = 0;
    }
}

// Enters the state without asking any transition; an unknown name changes nothing.
void Animator::Play(const std::string& next, float normalizedTime) {
    WakeFromRest();
    int i = controller != nullptr ? controller->StateIndex(next) : -1;
    if (i < 0) {
        return;
    }
    Enter(i, 0);
    // Clip already answers for the state just entered. A normalized time of 0.25 in a clip of 2
    // seconds starts at 0.5 s.
    if (const AnimationClip* c = Clip()) {
        stateTime = normalizedTime * c->length;
    }
    // Applied at once, so the sprite does not show the old pose until the next update.
    Apply();
}

float Animator::NormalizedTime() const {
    const AnimationClip* c = Clip();
    // Without a clip, or with one of no length, the state counts as finished, so an exit time of
    // up to 1 does not block it.
    return c != nullptr && c->length > 0 ? StateTime() / c->length : 1.f;
}

float Animator::StateTime() const {
    if (!Sleeping()) {
        return stateTime;
    }
    // Asleep since clock 10 at state time 2 with rate 0.5, it reads 2 + 4 * 0.5 = 4 at clock 14.
    return stateTime + static_cast<float>(Clock(sleptUnscaled) - sleptAt) * sleepRate;
}

double Animator::Clock(bool unscaled) const {
    const Time& t = Engine::Get().GetTime();
    return unscaled ? t.unscaledTime : t.time;
}

void Animator::SleepWhileResting(float rate) {
    sleptAt = Clock(unscaledTime);
    // The choice of clock is kept with the moment: sleptAt means nothing on the other clock.
    sleptUnscaled = unscaledTime;
    sleepRate = rate;
    Sleep();
}

void Animator::WakeFromRest() {
    if (Sleeping()) {
        // Must come before Wake: once awake, StateTime answers the stored value and the time slept
        // would be lost.
        stateTime = StateTime();
        Wake();
    }
}

void Animator::OnDisable() {
    WakeFromRest(); // a switched-off animator's time stands still
}

const AnimationClip* Animator::Clip() const {
    if (controller == nullptr || state < 0) {
        return nullptr;
    }
    // Epochs start at 1, so a clipEpoch of 0 always forces a lookup. A failed load is kept too,
    // until the epoch moves or the state changes.
    if (clipEpoch != AnimationClip::CacheEpoch()) {
        clip = AnimationClip::Load(controller->stateList[static_cast<size_t>(state)].clip);
        clipStill = clip != nullptr && clip->Still();
        clipEpoch = AnimationClip::CacheEpoch();
    }
    return clip;
}

void Animator::Enter(int next, float time) {
    // Entering the same state again keeps its clip and only restarts the time.
    if (next != state) {
        clipEpoch = 0; // the new state's clip is looked up when first needed
    }
    state = next;
    stateTime = time;
    quiet = resting = false;
}

// True when no further transition is due; false when eight hops were used up, which keeps the
// animator from going quiet.
bool Animator::EvaluateTransitions() {
    using Op = AnimatorController::Condition::Op;
    // A chain of instant transitions settles within one frame, but never loops forever.
    for (int hop = 0; hop < 8; ++hop) {
        const AnimatorController::Step* taken = nullptr;
        for (int i : controller->StepsFrom(state)) {
            const AnimatorController::Step& t = controller->steps[static_cast<size_t>(i)];
            if (t.trigger >= 0 && armed[static_cast<size_t>(t.trigger)] == 0) {
                continue;
            }
            // A negative exit time means the step has none.
            if (t.exitTime >= 0 && NormalizedTime() < t.exitTime) {
                continue;
            }
            bool ok = std::all_of(t.tests.begin(), t.tests.end(), [this](const auto& c) {
                int v = values[static_cast<size_t>(c.parameter)];
                switch (c.op) {
                case Op::EQUALS:
                    return v == c.value;
                case Op::NOT_EQUALS:
                    return v != c.value;
                case Op::GREATER:
                    return v > c.value;
                case Op::LESS:
                    return v < c.value;
                }
                return false;
            });
            if (ok) {
                // The first step that passes wins, so the order StepsFrom gives is their priority.
                taken = &t;
                break;
            }
        }
        if (taken == nullptr) {
            return true;
        }
        // Only the trigger of the step taken is used up; others stay armed for later states.
        if (taken->trigger >= 0) {
            armed[static_cast<size_t>(taken->trigger)] = 0;
        }
        Enter(taken->to, 0);
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (controller == nullptr) {
        return;
    }
    WakeFromRest();
    // Has to come before the resting branch, which reuses the stored frame and pose without
    // looking at the clip.
    if (clipEpoch != AnimationClip::CacheEpoch()) {
        quiet = resting = false; // its clip's length and pose may have changed
    }
    bool wasQuiet = quiet;
    float stateSpeed = state >= 0 ? controller->stateList[static_cast<size_t>(state)].speed : 1.f;
    if (resting) {
        SpriteRenderer* sr = sprite.Get();
        // A sprite gone or time running backwards: the full step decides.
        if (sr != nullptr && seconds * speed * stateSpeed >= 0) {
            stateTime += seconds * speed * stateSpeed;
            // Frame and pose are written again in case something else changed them on the sprite.
            if (restFrame != nullptr && *restFrame != sr->sprite) {
                sr->sprite = *restFrame;
            }
            sr->animationPose = restPose;
            return;
        }
        resting = false;
    }
    bool settled = quiet || EvaluateTransitions();
    // Read again because the transitions above may have entered a state with another speed.
    stateSpeed = state >= 0 ? controller->stateList[static_cast<size_t>(state)].speed : 1.f;
    stateTime += seconds * speed * stateSpeed;
    // An exit-time transition that came due during this step is taken now, not a frame late.
    settled = quiet || EvaluateTransitions();
    // Comes after the second evaluation: a clip of 1 second at 0.95 s, stepped by 0.1 s, passes an
    // exit time of 1 and already shows the next state at time 0.
    Apply();
    // Quiet since every exit time was behind at `exitsBehindAt`: they are behind any later time.
    bool exitsBehind = wasQuiet && stateTime >= exitsBehindAt;
    quiet = settled && (exitsBehind || NoExitAhead());
    if (quiet && !exitsBehind) {
        // Remembers the earliest point known to be past the exit times, so later steps can skip
        // NoExitAhead. If time runs back below it, they are checked again.
        exitsBehindAt = stateTime;
    }
    resting = quiet && PoseStill();
    // Only a clip without a frame sleeps; with one, the resting branch goes on making sure that
    // the sprite still shows it.
    if (resting && restFrame == nullptr) {
        SleepWhileResting(speed * stateSpeed);
    }
}

bool Animator::NoExitAhead() const {
    // An exit time still ahead may yet send it on. One passed and not taken waits for a parameter
    // or a trigger, as the other transitions do.
    for (int i : controller->StepsFrom(state)) {
        float exit = controller->steps[static_cast<size_t>(i)].exitTime;
        if (exit >= 0 && NormalizedTime() < exit) {
            return false;
        }
    }
    return true;
}

bool Animator::PoseStill() const {
    const AnimationClip* c = Clip();
    if (sprite.Get() == nullptr || c == nullptr) {
        return false;
    }
    float stateSpeed = state >= 0 ? controller->stateList[static_cast<size_t>(state)].speed : 1.f;
    // A clip that does not loop holds its last values past its end, but a negative speed would
    // carry it back into the moving part.
    return clipStill || (!c->loop && stateTime >= c->length && speed * stateSpeed >= 0);
}

void Animator::Apply() {
    const AnimationClip* c = Clip();
    SpriteRenderer* sr = sprite.Get();
    // Looked up on first use and again whenever the renderer it knew is gone.
    if (sr == nullptr) {
        sr = gameObject()->GetComponent<SpriteRenderer>();
        sprite = Ref<SpriteRenderer>(sr);
    }
    if (c == nullptr || sr == nullptr) {
        return;
    }
    float t = c->LocalTime(stateTime);
    const std::string& frame = c->FrameAtLocal(t);
    if (!frame.empty() && frame != sr->sprite) {
        sr->sprite = frame;
    }
    restFrame = frame.empty() ? nullptr : &frame;
    SpriteRenderer::Pose pose;
    // The fallbacks are neutral, so a curve the clip does not key leaves the sprite as it is.
    pose.scale = AnimationClip::Sample(c->scale, t, {1, 1});
    pose.offset = AnimationClip::Sample(c->offset, t, {0, 0});
    pose.rotation = AnimationClip::Sample(c->rotation, t, 0.f);
    pose.alpha = AnimationClip::Sample(c->alpha, t, 1.f);
    sr->animationPose = pose;
    restPose = pose;
}

void Animator::Update() {
    const Time& time = Engine::Get().GetTime();
    Advance(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace sw
