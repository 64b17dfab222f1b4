/*
 * Reads the template names for units and bullets from a JSON file.
 */
#include "combat/ConfigUnits.h"

#include "platform/system/JsonReader.h"

namespace sw {

ConfigUnits ConfigUnits::Load(const std::string& path) {
    JsonReader j = JsonReader::FromFile(path);
    ConfigUnits c;
    std::pair<const char*, std::string*> fields[] = {
        {"prefabBullet", &c.prefabBullet},           {"prefabSoldier", &c.prefabSoldier},
        {"prefabDarkSoldier", &c.prefabDarkSoldier}, {"prefabHeavy", &c.prefabHeavy},
        {"prefabDarkHeavy", &c.prefabDarkHeavy},
    };
    // Each row pairs a key with the field it fills, so a new template needs a row here. An empty
    // name fails at loading, not at the first spawn.
    for (auto& [name, value] : fields) {
        *value = j.String(name);
        if (value->empty()) {
            j.Fail(name, "must name a template");
        }
    }
    return c;
}

} // namespace sw
