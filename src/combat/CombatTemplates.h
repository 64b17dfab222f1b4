#pragma once

namespace sw {

class ConfigUI;
class ConfigUnits;

// The object templates of the fight: the four units and the bullet (named by the units
// configuration), the seeder blast (named by the layout configuration), and the dark trail. The
// world health and progress bars are the interface's (ui/BarTemplates).
class CombatTemplates {
public:
    static void Register(const ConfigUnits& units, const ConfigUI& ui);
};

} // namespace sw
