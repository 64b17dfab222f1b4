/*
 * Maps template names to builder functions in one table shared by the whole program; Instantiate
 * looks up the name and hands the parent to the builder.
 */
#include "platform/scene/Templates.h"

#include "platform/base/Log.h"

#include <map>

namespace sw {

namespace {
// Built on first use, so registering from another file's static initialiser works.
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> registry;
    return registry;
}
} // namespace

void Templates::Register(const std::string& name, Builder builder) {
    // A name registered again replaces its earlier builder.
    Registry()[name] = std::move(builder);
}

bool Templates::Has(const std::string& name) {
    return Registry().count(name) != 0;
}

GameObject* Templates::Instantiate(const std::string& name, GameObject* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("Template not found: " + name);
        return nullptr;
    }
    return it->second(parent);
}

// Names come out sorted, the order of the map.
std::vector<std::string> Templates::Names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Registry()) {
        out.push_back(name);
    }
    return out;
}

void Templates::Clear() {
    Registry().clear();
}

} // namespace sw
