#pragma once

#include <memory>
#include <string>

namespace sw {

struct ConfigColorThemes;
struct ConfigParticles;
struct ConfigTileLayers;

// The look of the level, read from assets/config once and validated: colour themes, particle
// effects and the tile's layers. A broken file stops the start with one ContentError naming the
// file and the field.
class PresentationContent {
public:
    std::unique_ptr<ConfigColorThemes> colors;
    std::unique_ptr<ConfigParticles> particles;
    std::unique_ptr<ConfigTileLayers> tileLayers;

    PresentationContent();
    ~PresentationContent();
    PresentationContent(PresentationContent&&) noexcept;
    PresentationContent& operator=(PresentationContent&&) noexcept;

    // Reads everything from an assets folder; throws ContentError.
    static PresentationContent Load(const std::string& assetsRoot);
    // The shared copy for this run, loaded on first use from Assets::Root().
    static PresentationContent& Shared();
};

} // namespace sw
