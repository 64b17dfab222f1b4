#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/ui/PointerTarget.h"

#include <array>
#include <map>
#include <vector>

namespace sw {

class GameObject;

// Turns this frame's pointer input into interface events: enter and exit as the pointer moves
// over images and texts that catch it, press, release and click. The engine runs it once per
// frame after input and before the per-frame hooks, so a click is handled before the map sees
// the same press. Touches take over from the mouse while any finger is down.
class EventSystem {
public:
    static void Process();
    static void Reset();

    // The objects under a screen point whose image or text catches the pointer, topmost first.
    static std::vector<GameObject*> RaycastAll(Vec2 screen);
    static GameObject* Raycast(Vec2 screen);
    // Whether the mouse (pointerId -1) or the finger with that id is over the interface.
    static bool IsPointerOverInterface(int pointerId = PointerEventData::kMouse);
    static bool IsAnyPointerOverInterface();
    // The target under the mouse or a finger that the last Process found (tests, debugging).
    static GameObject* HoveredObject(int pointerId = PointerEventData::kMouse);

private:
    struct Pointer {
        std::vector<Ref<PointerTarget>> hovered;
        std::array<Ref<PointerTarget>, 3> pressTarget{};
        Vec2 pressPosition;
        ObjRef top;
    };
    static void Hover(Pointer& p, const PointerEventData& e, GameObject* top);
    static void Down(Pointer& p, PointerEventData e);
    static void Up(Pointer& p, PointerEventData e, bool click);
    static std::map<int, Pointer>& Pointers();
    // Whether more than one finger has been down since the screen was last free of them.
    static bool& SeveralFingers();
};

} // namespace sw
