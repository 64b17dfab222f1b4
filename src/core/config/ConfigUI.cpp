/*
 * Turns one JSON file into a filled ConfigUI. The work runs in two passes: values are first copied
 * out of the reader, each under a key spelled like its member, and then the ranges of some of them
 * are checked. The reader stays in use for the second pass, because its Fail reports a bad value
 * together with the field's name.
 */
#include "core/config/ConfigUI.h"

#include "platform/system/JsonReader.h"

namespace sw {

ConfigUI ConfigUI::Load(const std::string& path) {
    JsonReader j = JsonReader::FromFile(path);
    ConfigUI c;
    c.prefabHealthFillBar = j.String("prefabHealthFillBar");
    c.prefabProgressFillBar = j.String("prefabProgressFillBar");
    c.prefabSeederBlast = j.String("prefabSeederBlast");
    c.tileSizeX = j.Float("tileSizeX");
    c.tileSizeY = j.Float("tileSizeY");
    // Offsets get no range check below, so negative ones are accepted and can shift things either
    // way.
    c.tileXStartOffset = j.Float("tileXStartOffset");
    c.tileYStartOffset = j.Float("tileYStartOffset");
    c.tileXStepOffset = j.Float("tileXStepOffset");
    c.tileYStepOffset = j.Float("tileYStepOffset");
    c.tilesHealthBarOffset = j.Float("tilesHealthBarOffset");
    c.unitsHealthBarOffset = j.Float("unitsHealthBarOffset");
    c.heavyHealthBarOffset = j.Float("heavyHealthBarOffset");
    c.progressBarOffset = j.Float("progressBarOffset");
    c.zoomMinTiles = j.Float("zoomMinTiles");
    c.zoomCloseTiles = j.Float("zoomCloseTiles");
    c.zoomMaxExtra = j.Float("zoomMaxExtra");
    c.zoomStepFactor = j.Float("zoomStepFactor");
    c.wheelZoomTime = j.Float("wheelZoomTime");
    c.pressMoveTolerance = j.Float("pressMoveTolerance");
    c.dragTolerance = j.Float("dragTolerance");
    c.doublePressTime = j.Float("doublePressTime");
    c.sideScrollBorder = j.Float("sideScrollBorder");
    c.sideScrollSpeed = j.Float("sideScrollSpeed");
    c.splashBackground = j.ColorValue("splashBackground");
    c.splashSprite = j.String("splashSprite");
    c.dragSpeed = j.Float("dragSpeed");
    c.adjustSpeed = j.Float("adjustSpeed");
    c.interactiveSpeed = j.Float("interactiveSpeed");
    c.interactiveSpeedZoom = j.Float("interactiveSpeedZoom");
    c.percentDamageNotification = j.Float("percentDamageNotification");
    c.waitDamageNotification = j.Float("waitDamageNotification");
    c.stayDamageNotification = j.Float("stayDamageNotification");
    c.stayWarning = j.Float("stayWarning");
    c.refusedFlashCount = j.Int("refusedFlashCount");
    c.refusedFlashTime = j.Float("refusedFlashTime");
    c.healthBarColorFriendly = j.ColorValue("healthBarColorFriendly");
    c.healthBarColorEnemies = j.ColorValue("healthBarColorEnemies");
    c.progressBarColorFriendly = j.ColorValue("progressBarColorFriendly");
    c.progressBarSpawnedColorFriendly = j.ColorValue("progressBarSpawnedColorFriendly");
    c.progressBarColorEnemies = j.ColorValue("progressBarColorEnemies");
    c.progressBarSpawnedColorEnemies = j.ColorValue("progressBarSpawnedColorEnemies");
    c.darkColor = j.ColorValue("darkColor");
    c.seederColor = j.ColorValue("seederColor");
    c.purifyColor = j.ColorValue("purifyColor");
    c.darkSageColor = j.ColorValue("darkSageColor");
    c.darkBarracksColor = j.ColorValue("darkBarracksColor");
    c.darkProtectorColor = j.ColorValue("darkProtectorColor");
    c.darkAltarColor = j.ColorValue("darkAltarColor");
    c.keyboardZoomSpeed = j.Float("keyboardZoomSpeed");
    c.keyboardPanSpeed = j.Float("keyboardPanSpeed");
    c.socialsWaitLimit = j.Float("socialsWaitLimit");
    c.lessonHandScreenPoints = j.Float("lessonHandScreenPoints");
    c.lessonMinTextPoints = j.Float("lessonMinTextPoints");
    // Zero is refused as well as negative sizes. When both sizes are bad, only tileSizeX is named.
    if (c.tileSizeX <= 0 || c.tileSizeY <= 0) {
        j.Fail(c.tileSizeX <= 0 ? "tileSizeX" : "tileSizeY", "must be above 0");
    }
    // The camera's limits: the closest view nearer than the close one, both showing a tile.
    if (!(c.zoomMinTiles >= 1)) {
        j.Fail("zoomMinTiles", "must be at least 1");
    }
    // Compared with the minimum already checked above, so this value ends up at least 1 as well.
    // Equal values pass: 3 and 3 are accepted, while a minimum of 3 with a close view of 2.5 is
    // refused.
    if (!(c.zoomCloseTiles >= c.zoomMinTiles)) {
        j.Fail("zoomCloseTiles", "must be at least zoomMinTiles");
    }
    if (c.refusedFlashCount < 1) {
        j.Fail("refusedFlashCount", "must be at least 1");
    }
    // These share one rule, so they are looked up again by key instead of through the struct,
    // which gives the failure its field name. A key renamed above must be renamed here too, and a
    // new setting that must not be negative belongs in this list.
    for (const char* name :
         {"refusedFlashTime", "zoomMaxExtra", "zoomStepFactor", "wheelZoomTime", "pressMoveTolerance",
          "dragTolerance", "doublePressTime", "sideScrollBorder", "sideScrollSpeed", "keyboardZoomSpeed",
          "keyboardPanSpeed", "socialsWaitLimit", "lessonHandScreenPoints", "lessonMinTextPoints"}) {
        // Zero passes here, and NaN is refused by the negated form.
        if (!(j.Float(name) >= 0)) {
            j.Fail(name, "must not be negative");
        }
    }
    return c;
}

} // namespace sw
