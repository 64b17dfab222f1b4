/*
 * Builds the tile layers' config from JSON and checks each sprite and controller name on the way,
 * so a bad name stops the load instead of showing up on a tile. Load and FromText differ only in
 * where the text comes from; both go through Read. The result holds names, not loaded art.
 */
#include "presentation/tile/ConfigTileLayers.h"

#include "platform/draw/AnimatorController.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/system/Files.h"
#include "platform/system/JsonReader.h"

namespace sw {

namespace {

// The types whose tile shows a building.
const TileType kStructureTypes[] = {
    TileType::SEEDER,        TileType::WATER_EXTRACTOR, TileType::NUTRIENT_EXTRACTOR,
    TileType::PROTECTOR,     TileType::BARRACKS,        TileType::SAGE,
    TileType::ALTAR,         TileType::DARK_ALTAR,      TileType::PURIFY,
    TileType::DARK_BARRACKS, TileType::DARK_PROTECTOR,  TileType::DARK_SAGE,
};

// Entry i names the sprite that lands in rootSprites[i], so reordering this list moves sprites to
// other sides. The array bound rejects extra names, but a missing one would leave a null pointer
// here.
const char* const kRootSideNames[ConfigTileLayers::kRootSides] = {"CENTER", "LEFT", "RIGHT", "TOP", "BOTTOM"};

std::string Sprite(const JsonReader& j, const std::string& field) {
    std::string name = j.String(field);
    if (!SpriteCatalog::Exists(name)) {
        j.Fail(field, "no art " + name);
    }
    return name;
}

// Loads the controller only to prove that it can be loaded: the parsed result is dropped and the
// name is returned.
std::string Controller(const JsonReader& j, const std::string& field) {
    std::string name = j.String(field);
    auto text = Files::ReadText(AnimatorController::PathOf(name));
    if (!text) {
        j.Fail(field, "no animator controller " + name);
    }
    // Parsed here so that a broken controller stops the start with its own file and field.
    AnimatorController::FromText(*text, name, AnimatorController::PathOf(name));
    return name;
}

ConfigTileLayers Read(const JsonReader& j) {
    ConfigTileLayers c;
    JsonReader terrain = j.Child("terrain");
    c.terrainSprite = Sprite(terrain, "sprite");
    c.terrainTimeChange = terrain.Float("timeChange");
    if (c.terrainTimeChange <= 0) {
        terrain.Fail("timeChange", "must be above 0");
    }
    c.highlightSprite = Sprite(j.Child("highlight"), "sprite");
    JsonReader res = j.Child("resources");
    c.waterSprite = Sprite(res, "water");
    c.nutrientsSprite = Sprite(res, "nutrients");
    c.seedsSprite = Sprite(res, "seeds");
    c.purifySprite = Sprite(res, "purify");
    JsonReader roots = j.Child("roots");
    c.rootController = Controller(roots, "controller");
    JsonReader rootSprites = roots.Child("sprites");
    for (int i = 0; i < ConfigTileLayers::kRootSides; ++i) {
        c.rootSprites[static_cast<size_t>(i)] = Sprite(rootSprites, kRootSideNames[i]);
    }
    JsonReader trunk = j.Child("trunk");
    c.trunkSprite = Sprite(trunk, "sprite");
    c.trunkController = Controller(trunk, "controller");
    JsonReader structures = j.Child("structures");
    // Each listed type must have its entry. The braces evaluate left to right, so a bad sprite is
    // reported before a bad controller.
    for (TileType t : kStructureTypes) {
        JsonReader s = structures.Child(TileTypeName(t));
        c.structures[t] = {Sprite(s, "sprite"), Controller(s, "controller")};
    }
    // Needs the loop above to have run: by now the map holds exactly the listed types, so it
    // doubles as the list of allowed keys. A key that names no tile type fails, and so does one
    // for a real type without a building, such as WATER_AVAILABLE.
    for (const std::string& key : structures.Keys()) {
        std::optional<TileType> t = TileTypeFromName(key);
        if (!t || c.structures.count(*t) == 0) {
            structures.Fail(key, "not a structure type");
        }
    }
    c.bulletTargetHeight = j.Float("bulletTargetHeight");
    return c;
}

} // namespace

// The pointer leads into the map, so it is good only while this config lives and the entry stays.
const ConfigTileLayers::Structure* ConfigTileLayers::StructureOf(TileType t) const {
    auto it = structures.find(t);
    return it == structures.end() ? nullptr : &it->second;
}

ConfigTileLayers ConfigTileLayers::Load(const std::string& path) {
    return Read(JsonReader::FromFile(path));
}

// `source` stands in for the file path when the text is parsed.
ConfigTileLayers ConfigTileLayers::FromText(const std::string& text, const std::string& source) {
    return Read(JsonReader::FromText(text, source));
}

} // namespace sw
