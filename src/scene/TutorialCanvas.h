#pragma once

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
    // `touch`: the canvas laid out for fingers (a phone held upright), else for a mouse.
    static TutorialPanel* BuildTutorial(GameObject* wrapper, bool touch);
    static NotificationPanel* BuildNotifications(GameObject* wrapper);
    static WarningPanel* BuildWarning(GameObject* wrapper, bool touch);
    static ReminderPanel* BuildReminder();
    // The signs and the damage arrow, made as they are needed.
    static void RegisterTemplates();

    static constexpr const char* kEnemyMarker = "EnemyMarkerView";
    static constexpr const char* kAlertMarker = "AlertMarker";
    static constexpr const char* kDamageArrow = "DamageArrow";
};

} // namespace sw
