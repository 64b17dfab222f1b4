#pragma once

namespace sw {

// Which structures the build menu offers; a false flag locks the matching button.
struct UnlockedStructures {
    bool roots = true;
    bool nutrientsExtractor = false;
    bool waterExtractor = false;
    bool barracks = false;
    bool seeders = false;
    bool protector = false;

    bool operator==(const UnlockedStructures&) const = default;
};

} // namespace sw
