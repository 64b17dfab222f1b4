#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sw {

class GameObject;

// Authored object templates are registered builders: a function that makes the object (with its
// children and components) under a parent.
class Templates {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    // Every registered template, by name.
    static std::vector<std::string> Names();
    // nullptr and a log line for an unknown template.
    static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
    static void Clear();
};

} // namespace sw
