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
    controllerName = name;
    controller = name.empty() ? nullptr : AnimatorController::Load(name);
    values.clear();
    armed.clear();
    state.clear();
    stateTime = 0;
    if (controller == nullptr) {
        return name.empty();
    }
    values = controller->parameters;
    Enter(controller->defaultState, 0);
    return true;
}

void Animator::SetInteger(const std::string& parameter, int value) {
    if (controller == nullptr) {
        return;
    }
    auto it = values.find(parameter);
    if (it == values.end()) {
        Log::Warning("Animator \"" + controllerName + "\" has no parameter " + parameter);
        return;
    }
    it->second = value;
}

int Animator::GetInteger(const std::string& parameter) const {
    auto it = values.find(parameter);
    return it == values.end() ? 0 : it->second;
}

void Animator::SetTrigger(const std::string& trigger) {
    if (controller == nullptr) {
        return;
    }
    const auto& list = controller->triggers;
    if (std::find(list.begin(), list.end(), trigger) == list.end()) {
        Log::Warning("Animator \"" + controllerName + "\" has no trigger " + trigger);
        return;
    }
    armed.insert(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) {
    armed.erase(trigger);
}

void Animator::Play(const std::string& next, float normalizedTime) {
    if (controller == nullptr || controller->FindState(next) == nullptr) {
        return;
    }
    Enter(next, 0);
    if (const AnimationClip* clip = Clip()) {
        stateTime = normalizedTime * clip->length;
    }
    Apply();
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = Clip();
    return clip != nullptr && clip->length > 0 ? stateTime / clip->length : 1.f;
}

const AnimationClip* Animator::Clip() const {
    if (controller == nullptr) {
        return nullptr;
    }
    const AnimatorController::State* s = controller->FindState(state);
    return s != nullptr ? AnimationClip::Load(s->clip) : nullptr;
}

void Animator::Enter(const std::string& next, float time) {
    state = next;
    stateTime = time;
}

void Animator::EvaluateTransitions() {
    // A chain of instant transitions settles within one frame, but never loops forever.
    for (int hop = 0; hop < 8; ++hop) {
        const AnimatorController::Transition* taken = nullptr;
        for (const auto& t : controller->transitions) {
            if (t.from != "any" && t.from != state) {
                continue;
            }
            if (t.from == "any" && t.to == state) {
                continue;
            }
            if (!t.trigger.empty() && armed.count(t.trigger) == 0) {
                continue;
            }
            if (t.exitTime >= 0 && NormalizedTime() < t.exitTime) {
                continue;
            }
            bool ok = std::all_of(t.conditions.begin(), t.conditions.end(), [this](const auto& c) {
                int v = GetInteger(c.parameter);
                switch (c.op) {
                case AnimatorController::Condition::Op::EQUALS:
                    return v == c.value;
                case AnimatorController::Condition::Op::NOT_EQUALS:
                    return v != c.value;
                case AnimatorController::Condition::Op::GREATER:
                    return v > c.value;
                case AnimatorController::Condition::Op::LESS:
                    return v < c.value;
                }
                return false;
            });
            if (ok) {
                taken = &t;
                break;
            }
        }
        if (taken == nullptr) {
            return;
        }
        if (!taken->trigger.empty()) {
            armed.erase(taken->trigger);
        }
        Enter(taken->to, 0);
    }
}

void Animator::Advance(float seconds) {
    if (controller == nullptr) {
        return;
    }
    EvaluateTransitions();
    const AnimatorController::State* s = controller->FindState(state);
    stateTime += seconds * speed * (s != nullptr ? s->speed : 1.f);
    // An exit-time transition that came due during this step is taken now, not a frame late.
    EvaluateTransitions();
    Apply();
}

void Animator::Apply() const {
    const AnimationClip* clip = Clip();
    auto* sr = gameObject()->GetComponent<SpriteRenderer>();
    if (clip == nullptr || sr == nullptr) {
        return;
    }
    float t = clip->LocalTime(stateTime);
    if (const std::string& frame = clip->FrameAt(stateTime); !frame.empty()) {
        sr->sprite = frame;
    }
    SpriteRenderer::Pose pose;
    pose.scale = AnimationClip::Sample(clip->scale, t, {1, 1});
    pose.offset = AnimationClip::Sample(clip->offset, t, {0, 0});
    pose.rotation = AnimationClip::Sample(clip->rotation, t, 0.f);
    pose.alpha = AnimationClip::Sample(clip->alpha, t, 1.f);
    sr->animationPose = pose;
}

void Animator::Update() {
    const Time& time = Engine::Get().GetTime();
    Advance(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace sw
