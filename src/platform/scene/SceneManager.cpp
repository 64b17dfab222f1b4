/*
 * Holds the scene builders by name and a list of background loads that Tick moves on one step per
 * call. Immediate and background loads both end in Activate, which clears the old scene unless the
 * load is additive, then runs the builder.
 */
#include "platform/scene/SceneManager.h"

#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

#include <algorithm>

namespace sw {

namespace {
// The background part of a load takes a few frames, so that a progress bar can move.
constexpr float kProgressPerFrame = 0.3f;
constexpr float kHeldBack = 0.9f;
} // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    builders[name] = std::move(builder);
}

bool SceneManager::Has(const std::string& name) const {
    return builders.count(name) != 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, bool additive) {
    if (!Has(name)) {
        Log::Error("Scene not found: " + name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    loads.push_back({name, additive, op});
    return op;
}

bool SceneManager::LoadScene(const std::string& name, bool additive) {
    if (!Has(name)) {
        Log::Error("Scene not found: " + name);
        return false;
    }
    Load load{name, additive, std::make_shared<AsyncOperation>()};
    Activate(load);
    return true;
}

// Old objects go first, so that the builder's new ones are not destroyed with them. The operation
// is marked done only once the builder has returned.
void SceneManager::Activate(const Load& load) {
    Engine& engine = Engine::Get();
    if (!load.additive) {
        engine.DestroySceneObjects();
    }
    engine.SetActiveSceneId(nextSceneId++);
    activeName = load.name;
    builders[load.name]();
    load.op->progress = 1;
    load.op->isDone = true;
}

void SceneManager::Tick() {
    if (loads.empty()) {
        return;
    }
    std::vector<Load> pending;
    // A builder may ask for another load while this loop runs; it lands in the emptied list and
    // waits for the next Tick.
    pending.swap(loads);
    for (auto& load : pending) {
        AsyncOperation& op = *load.op;
        if (op.progress < kHeldBack) {
            // Progress goes 0.3, 0.6, 0.9 over three ticks; the fourth activates the scene if
            // allowed.
            op.progress = std::min(kHeldBack, op.progress + kProgressPerFrame);
            loads.push_back(load);
        } else if (op.allowSceneActivation) {
            Activate(load);
        } else {
            loads.push_back(load);
        }
    }
}

// Registered builders are kept.
void SceneManager::Reset() {
    loads.clear();
    activeName.clear();
    nextSceneId = 2;
}

} // namespace sw
