#pragma once

#include "platform/base/Math.h"

namespace sw {

class GameObject;
class LessonLayout;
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
    // What sizes and places the cards for the screen they are on; `touch`: the canvas whose HUD
    // is laid out for fingers, else for a mouse. Built first; the canvas's minimum size without
    // the cards is given to it once the canvas is built.
    static LessonLayout* BuildLayout(GameObject* wrapper, bool touch);
    // Its dialogs and arrows lie over everything of the HUD; its hints go into `hints`. `touch`:
    // no Return key beside the buttons.
    static TutorialPanel* BuildTutorial(GameObject* wrapper, GameObject* hints, LessonLayout& layout,
                                        bool touch);
    static NotificationPanel* BuildNotifications(GameObject* wrapper, bool touch);
    static WarningPanel* BuildWarning(GameObject* wrapper, LessonLayout& layout);
    static ReminderPanel* BuildReminder();
    // The signs and the damage arrow, made as they are needed.
    static void RegisterTemplates();

    static constexpr const char* kEnemyMarker = "EnemyMarkerView";
    static constexpr const char* kAlertMarker = "AlertMarker";
    static constexpr const char* kDamageArrow = "DamageArrow";
};

} // namespace sw
