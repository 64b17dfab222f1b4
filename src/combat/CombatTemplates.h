#pragma once

namespace sw {

class ConfigUI;
class ConfigUnits;

// The object templates of the fight: the four units and the bullet (named by the units
// configuration), the world health and progress bars and the seeder blast (named by the interface
// configuration), and the dark trail.
class CombatTemplates {
public:
    static void Register(const ConfigUnits& units, const ConfigUI& ui);
};

} // namespace sw
