/*
 * Prints a tile on one line for people, leaving out details that hold their usual value.
 */
#include "persistence/TileData.h"

#include <ostream>

namespace sw {

std::ostream& operator<<(std::ostream& os, const TileData& d) {
    os << "{" << TileTypeName(d.type) << " at " << d.posX << "," << d.posY << (d.inRoad ? " road" : "")
       << (d.darkTile ? " dark" : "") << (d.firstConstructed ? "" : " built") << " time " << d.time
       << " health " << d.healthPercent;
    if (d.expands) {
        os << " expands " << d.expandTime;
    }
    // These three appear together as soon as one of them differs from its default of 0, -1 or 0.
    if (d.heavyInterval != 0 || d.marker != -1 || d.extraTime != 0) {
        os << " interval " << d.heavyInterval << " marker " << d.marker << " extra " << d.extraTime;
    }
    return os << " \"" << d.name << "\"}";
}

} // namespace sw
