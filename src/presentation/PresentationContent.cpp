/*
 * Reads the three configuration files behind the level's look and keeps one copy of them for the
 * run. Load parses each file into its own heap object, and Shared runs Load on the assets root at
 * the first call, then hands out that same object.
 */
#include "presentation/PresentationContent.h"

#include "platform/system/Assets.h"
#include "platform/system/Files.h"
#include "presentation/color/ConfigColorThemes.h"
#include "presentation/particles/ConfigParticles.h"
#include "presentation/tile/ConfigTileLayers.h"

namespace sw {

// Defaulted here rather than in the header, because unique_ptr needs the complete config types to
// destroy them and the header only declares them.
PresentationContent::PresentationContent() = default;
PresentationContent::~PresentationContent() = default;
PresentationContent::PresentationContent(PresentationContent&&) noexcept = default;
PresentationContent& PresentationContent::operator=(PresentationContent&&) noexcept = default;

PresentationContent PresentationContent::Load(const std::string& assetsRoot) {
    PresentationContent c;
    std::string config = Files::Join(assetsRoot, "config");
    c.colors =
        std::make_unique<ConfigColorThemes>(ConfigColorThemes::Load(Files::Join(config, "colors.json")));
    c.particles =
        std::make_unique<ConfigParticles>(ConfigParticles::Load(Files::Join(config, "particles.json")));
    c.tileLayers =
        std::make_unique<ConfigTileLayers>(ConfigTileLayers::Load(Files::Join(config, "tile_layers.json")));
    return c;
}

PresentationContent& PresentationContent::Shared() {
    static std::unique_ptr<PresentationContent> shared;
    // If Load throws, the pointer stays null and the next call loads again.
    if (!shared) {
        shared = std::make_unique<PresentationContent>(Load(Assets::Root()));
    }
    return *shared;
}

} // namespace sw
