/*
 * Loads the level's configuration from an assets folder and keeps one shared copy for the run.
 * Load builds a separate object, while Shared calls it on first use unless SetShared has already
 * filled the slot.
 */
#include "core/LevelContent.h"

#include "combat/ConfigUnits.h"
#include "core/config/ConfigLevel.h"
#include "core/config/ConfigLevelReader.h"
#include "core/config/ConfigUI.h"
#include "map/generator/ConfigMapGenerator.h"
#include "map/generator/ConfigMapGeneratorReader.h"
#include "platform/system/Assets.h"
#include "platform/system/Files.h"

namespace sw {

// Defined here because the header only forward-declares the config classes, and unique_ptr needs
// the complete types to delete them.
LevelContent::LevelContent() = default;
LevelContent::~LevelContent() = default;
LevelContent::LevelContent(LevelContent&&) noexcept = default;
LevelContent& LevelContent::operator=(LevelContent&&) noexcept = default;

LevelContent LevelContent::Load(const std::string& assetsRoot) {
    LevelContent c;
    std::string config = Files::Join(assetsRoot, "config");
    std::string maps = Files::Join(assetsRoot, "maps");
    c.levelConfig = std::make_unique<ConfigLevel>(ConfigLevelReader::Load(config));
    c.mapGeneratorConfig = std::make_unique<ConfigMapGenerator>(ConfigMapGeneratorReader::Load(maps));
    // Compares the two configs with each other, so both must be loaded first.
    ConfigMapGeneratorReader::CheckAgainst(*c.mapGeneratorConfig, *c.levelConfig, maps, config);
    c.uiConfig = std::make_unique<ConfigUI>(ConfigUI::Load(Files::Join(config, "ui.json")));
    c.unitsConfig = std::make_unique<ConfigUnits>(ConfigUnits::Load(Files::Join(config, "units.json")));
    return c;
}

namespace {
std::unique_ptr<LevelContent>& SharedSlot() {
    static std::unique_ptr<LevelContent> shared;
    return shared;
}
} // namespace

LevelContent& LevelContent::Shared() {
    auto& slot = SharedSlot();
    if (!slot) {
        slot = std::make_unique<LevelContent>(Load(Assets::Root()));
    }
    return *slot;
}

// Destroys the previous content, so references obtained earlier from Shared() must no longer be
// used.
void LevelContent::SetShared(LevelContent content) {
    SharedSlot() = std::make_unique<LevelContent>(std::move(content));
}

} // namespace sw
