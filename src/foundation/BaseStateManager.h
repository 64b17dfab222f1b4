/*
 * Holds the game's pause state and runs scene changes as a named routine. A change waits, loads
 * the next scene in the background with its activation held back, calls the load callback, plays
 * any exit transitions and only then lets the new scene activate. Waits run on real time unless
 * scaled time is asked for, so by default a change goes on during a pause.
 */
#pragma once

#include "foundation/BaseSingleton.h"
#include "foundation/BaseUtility.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <functional>
#include <string>

namespace sw {

// Owns the pause (the engine time scale goes to 0 and back) and the change from one scene to the
// next, with waits, the current scene's exit transitions and a minimum loading time.
template <class T>
class BaseStateManager : public BasePersistentSingleton<T> {
public:
    struct SceneChangeData {
        std::string sceneName;
        bool removeCurrentScene = true;
        bool removeWithTransition = false;
        std::function<void()> onLoadFunction;
        float waitToLoad = 0;
        float waitAfterLoaded = 0;
        float minLoadTime = 0;
        bool useScaledTime = false;
    };

    bool paused = false;
    float unpausedTimeScale = 1;

    virtual void Pause(bool p) {
        // A repeated Pause(true) must stop here: it would otherwise save the time scale of 0 as
        // the one to go back to, and the game would stay frozen after the pause.
        if (p == paused) {
            return;
        }
        paused = p;
        Time& t = Engine::Get().GetTime();
        if (p) {
            unpausedTimeScale = t.timeScale;
            t.timeScale = 0;
        } else {
            t.timeScale = unpausedTimeScale;
        }
    }

    virtual bool IsPaused() const { return paused; }
    virtual void TogglePause() { Pause(!paused); }

    virtual void LoadScene(const std::string& sceneName, bool removeCurrentScene, float waitToLoad,
                           float minLoadTime, float waitAfterLoaded, bool useScaledTime,
                           bool removeWithTransition, std::function<void()> onLoadFunction) {
        // Stopped first, so that the routine of an earlier request does not run beside the new
        // one.
        this->StopRoutine("WaitForSceneToLoad");
        SceneChangeData data;
        data.sceneName = sceneName;
        data.removeCurrentScene = removeCurrentScene;
        data.removeWithTransition = removeWithTransition;
        data.onLoadFunction = std::move(onLoadFunction);
        data.waitToLoad = waitToLoad;
        data.waitAfterLoaded = waitAfterLoaded;
        data.minLoadTime = minLoadTime;
        data.useScaledTime = useScaledTime;
        this->StartRoutine("WaitForSceneToLoad", WaitForSceneToLoad(data));
    }

    // Takes the data by value: the routine outlives the LoadScene call, and the copy in its own
    // frame is what the wait lambda refers to.
    virtual Routine WaitForSceneToLoad(SceneChangeData data) {
        auto wait = [&data](float seconds) {
            return data.useScaledTime ? Wait(seconds) : WaitRealtime(seconds);
        };
        co_await wait(data.waitToLoad);
        auto op = Engine::Get().Scenes().LoadSceneAsync(data.sceneName, !data.removeCurrentScene);
        if (!op) {
            co_return;
        }
        // Held back before the first wait, or a fast load could switch scenes before the callback
        // and the exit transitions.
        op->allowSceneActivation = false;
        // This wait is spent in full, then progress is polled: with minLoadTime 2, a load of 1.5
        // seconds goes on at 2, one of 2.25 at about 2.3.
        co_await wait(data.minLoadTime);
        // A load held back from activation stops at 0.9.
        while (op->progress < 0.9f) {
            co_await wait(0.1f);
        }
        // Runs before activation, so the callback can't count on the new scene being active.
        if (data.onLoadFunction) {
            data.onLoadFunction();
        }
        float exitTime = 0;
        // Exit transitions play only when the current scene is being removed; otherwise
        // removeWithTransition has no effect.
        if (data.removeCurrentScene && data.removeWithTransition) {
            exitTime = BaseUtility::RemoveAllWithTransition(nullptr, false);
        }
        // The longer wait wins: 0.5 after loading and 0.8 of transitions give 0.8, not 1.3.
        co_await wait(std::max(data.waitAfterLoaded, exitTime));
        op->allowSceneActivation = true;
    }
};

} // namespace sw
