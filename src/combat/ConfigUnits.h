#pragma once

#include <string>

namespace sw {

// The templates units and bullets are made from. Authored in assets/config/units.json.
class ConfigUnits {
public:
    std::string prefabBullet;
    std::string prefabSoldier;
    std::string prefabDarkSoldier;
    std::string prefabHeavy;
    std::string prefabDarkHeavy;

    // Throws ContentError naming the file and the field.
    static ConfigUnits Load(const std::string& path);
};

} // namespace sw
