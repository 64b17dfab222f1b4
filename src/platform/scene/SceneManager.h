#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sw {

// A scene load in progress. Loading stops at 0.9 until activation is allowed, then the scene's
// builder runs and the operation is done.
class AsyncOperation {
public:
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

// Scenes are registered builders that create their objects. Loading "replaces" the current scene
// (its objects are destroyed, except those kept across loads) or adds to it.
class SceneManager {
public:
    using Builder = std::function<void()>;

    void Register(const std::string& name, Builder builder);
    bool Has(const std::string& name) const;
    // Starts a load in the background; nullptr (and a log line) for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, bool additive = false);
    // Loads at once.
    bool LoadScene(const std::string& name, bool additive = false);
    const std::string& ActiveSceneName() const { return activeName; }

    // Called by the engine once per frame.
    void Tick();
    void Reset();

private:
    struct Load {
        std::string name;
        bool additive = false;
        std::shared_ptr<AsyncOperation> op;
    };
    void Activate(const Load& load);

    std::map<std::string, Builder> builders;
    std::vector<Load> loads;
    std::string activeName;
    int nextSceneId = 2;
};

} // namespace sw
