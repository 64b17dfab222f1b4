#pragma once

#include "platform/draw/PixelImage.h"

namespace sw {

// The two hand-painted images of one mode.
struct MapImages {
    PixelImage landMap;
    PixelImage specialMap;
};

} // namespace sw
