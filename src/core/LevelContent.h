#pragma once

#include <memory>
#include <string>

namespace sw {

class ConfigLevel;
class ConfigMapGenerator;
class ConfigUI;

// The level's configuration assets, read from assets/ once and validated. A broken file stops
// the start with one ContentError naming the file and the field.
class LevelContent {
public:
    std::unique_ptr<ConfigLevel> levelConfig;
    std::unique_ptr<ConfigMapGenerator> mapGeneratorConfig;
    std::unique_ptr<ConfigUI> uiConfig;

    LevelContent();
    ~LevelContent();
    LevelContent(LevelContent&&) noexcept;
    LevelContent& operator=(LevelContent&&) noexcept;

    // Reads everything from an assets folder; throws ContentError.
    static LevelContent Load(const std::string& assetsRoot);
    // The shared copy for this run, loaded on first use from Assets::Root().
    static LevelContent& Shared();
    static void SetShared(LevelContent content);
};

} // namespace sw
