#pragma once

#include "platform/base/Math.h"

namespace sw {

class GameObject;
class NotificationPanel;
class ReminderPanel;
class TutorialPanel;
class WarningPanel;

// What keeps the player guided and warned, laid out on a canvas: the tutorial's dialogs, hints
// and arrows, the layer of signs at the screen's edge, and the arrival warning. The arrows on the
// map are built once, for both canvases.
class TutorialCanvas {
public:
    // The layer of the lessons' hints, under the build menu so that the menu stays whole over
    // them; built before the menu.
    static GameObject* BuildHintLayer(GameObject* wrapper);
    // `touch`: the canvas laid out for fingers (a phone held upright), else for a mouse. Its
    // dialogs and arrows lie over everything of the HUD; its hints go into `hints`.
    static TutorialPanel* BuildTutorial(GameObject* wrapper, GameObject* hints, bool touch);
    static NotificationPanel* BuildNotifications(GameObject* wrapper, bool touch);
    static WarningPanel* BuildWarning(GameObject* wrapper, bool touch);
    static ReminderPanel* BuildReminder();
    // The room its cards of a fixed size need on a canvas, margins included (units; zero where
    // they stretch with the screen).
    static Vec2 Room(bool touch);
    // The signs and the damage arrow, made as they are needed.
    static void RegisterTemplates();

    static constexpr const char* kEnemyMarker = "EnemyMarkerView";
    static constexpr const char* kAlertMarker = "AlertMarker";
    static constexpr const char* kDamageArrow = "DamageArrow";
};

} // namespace sw
