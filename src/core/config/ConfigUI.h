#pragma once

#include "platform/base/Color.h"

#include <cstdint>
#include <string>

namespace sw {

// The interface configuration: templates, the world layout of tiles, camera factors, notification
// timings and colours. Authored in assets/config/ui.json.
class ConfigUI {
public:
    std::string prefabHealthFillBar;
    std::string prefabProgressFillBar;
    std::string prefabSeederBlast;
    float tileSizeX = 0;
    float tileSizeY = 0;
    float tileXStartOffset = 0;
    float tileYStartOffset = 0;
    float tileXStepOffset = 0;
    float tileYStepOffset = 0;
    float tilesHealthBarOffset = 0;
    float unitsHealthBarOffset = 0;
    float heavyHealthBarOffset = 0;
    float progressBarOffset = 0;
    // The closest and the close view: how many tile widths they show across the shorter side of
    // the screen, whichever way it is turned (a landscape screen sees twice as many rows up). The
    // far view fits the whole map.
    float zoomMinTiles = 0;
    float zoomCloseTiles = 0;
    float zoomMaxExtra = 0;
    float zoomStepFactor = 0;
    float wheelZoomTime = 0;
    // Pointer travel in pixels of a 96 dpi screen: beyond the first a press is no longer a tap,
    // beyond the second it drags the map.
    float pressMoveTolerance = 0;
    float dragTolerance = 0;
    float doublePressTime = 0;
    // Edge scrolling: the border in pixels, and the speed in view heights per second.
    float sideScrollBorder = 0;
    float sideScrollSpeed = 0;
    // The splash screen: its colour and the picture in its middle.
    Color splashBackground = Color::Black();
    std::string splashSprite;
    float dragSpeed = 0;
    float adjustSpeed = 0;
    float interactiveSpeed = 0;
    float interactiveSpeedZoom = 0;
    float percentDamageNotification = 0;
    float waitDamageNotification = 0;
    float stayDamageNotification = 0;
    float stayWarning = 0;
    // The flashes on a refused build's missing costs or requirement: how many, and seconds each.
    int32_t refusedFlashCount = 0;
    float refusedFlashTime = 0;
    Color healthBarColorFriendly = Color::White();
    Color healthBarColorEnemies = Color::White();
    Color progressBarColorFriendly = Color::White();
    Color progressBarSpawnedColorFriendly = Color::White();
    Color progressBarColorEnemies = Color::White();
    Color progressBarSpawnedColorEnemies = Color::White();
    Color darkColor = Color::White();
    Color seederColor = Color::White();
    Color purifyColor = Color::White();
    Color darkSageColor = Color::White();
    Color darkBarracksColor = Color::White();
    Color darkProtectorColor = Color::White();
    Color darkAltarColor = Color::White();
    // The keyboard's camera: zoom steps per second while a zoom key is held, and screen heights
    // per second while an arrow key is held.
    float keyboardZoomSpeed = 0;
    float keyboardPanSpeed = 0;
    // Seconds of real time the loading screen waits for the first sign-in to the social service.
    float socialsWaitLimit = 0;
    // The lessons' cards are sized for a hand, across the screen, on a screen narrower than this
    // many points of a 96 dpi screen (a phone held upright); elsewhere they keep one size, grown
    // where their dialogs' text would be smaller than `lessonMinTextPoints` points.
    float lessonHandScreenPoints = 0;
    float lessonMinTextPoints = 0;

    // Throws ContentError naming the file and the field.
    static ConfigUI Load(const std::string& path);
};

} // namespace sw
