/*
 * Finds which object lies under each pointer and turns changes since the last frame into calls on
 * PointerTarget components. Process raycasts each touch, or the mouse when there are none, then
 * runs Hover before Down or Up, because both work from the chain Hover has just stored. What must
 * last between frames, the hovered chain and the pressed target of each button, sits in a static
 * map keyed by pointer id. Reset drops that state without sending any exit or release.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

namespace sw {

namespace {

bool CatchesPointer(const GameObject* g) {
    if (auto* img = g->GetComponent<UIImage>(); img != nullptr && img->IsEnabled() && img->raycastTarget) {
        return true;
    }
    if (auto* txt = g->GetComponent<TextLabel>(); txt != nullptr && txt->IsEnabled() && txt->raycastTarget) {
        return true;
    }
    return false;
}

// Depth first in drawing order; the caller walks the result backwards (topmost first).
void Collect(GameObject* g, Vec2 screen, std::vector<GameObject*>& out) {
    // An inactive or dying object hides its whole subtree, as its children are not visited either.
    if (!g->ActiveInHierarchy() || g->IsDestroying()) {
        return;
    }
    // Cheapest test first: most rectangles are not under the pointer.
    if (auto* rt = g->GetComponent<RectTransform>(); rt != nullptr && CatchesPointer(g) &&
                                                     rt->ScreenRect().Contains(screen) &&
                                                     CanvasGroup::EffectiveBlocksRaycasts(g)) {
        out.push_back(g);
    }
    // Children are tested even when the parent was missed, since a child may stick out of its
    // parent's rectangle.
    for (GameObject* child : g->Children()) {
        Collect(child, screen, out);
    }
}

// Lists the targets from the hit object up to the root, nearest first, the order in which Down
// offers a press. The hit object needs no target of its own: a plain image inside a button still
// leads to the button.
std::vector<Ref<PointerTarget>> ChainOf(GameObject* top) {
    std::vector<Ref<PointerTarget>> chain;
    for (GameObject* g = top; g != nullptr; g = g->Parent()) {
        for (const auto& c : g->Components()) {
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t != nullptr && t->IsActiveAndEnabled()) {
                chain.emplace_back(t);
            }
        }
    }
    return chain;
}

bool Contains(const std::vector<Ref<PointerTarget>>& list, const Ref<PointerTarget>& r) {
    return std::find(list.begin(), list.end(), r) != list.end();
}

} // namespace

std::map<int, EventSystem::Pointer>& EventSystem::Pointers() {
    static std::map<int, Pointer> pointers;
    return pointers;
}

bool& EventSystem::SeveralFingers() {
    static bool several = false;
    return several;
}

void EventSystem::Reset() {
    Pointers().clear();
    SeveralFingers() = false;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<Canvas*> canvases = Canvas::All();
    // The sort works on a copy and is stable, so canvases of equal order stay in the order they
    // were enabled. After the reversal below, the one enabled last is hit first: orders 0, 0, 1
    // are tried as 1, second 0, first 0.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<GameObject*> drawOrder;
    for (Canvas* c : canvases) {
        if (c->IsEnabled() && c->gameObject()->GetComponentInParent<Canvas>() == c) {
            Collect(c->gameObject(), screen, drawOrder);
        }
    }
    std::reverse(drawOrder.begin(), drawOrder.end());
    return drawOrder;
}

GameObject* EventSystem::Raycast(Vec2 screen) {
    auto all = RaycastAll(screen);
    return all.empty() ? nullptr : all.front();
}

// Raycasts at the pointer's current position instead of reading what Process stored. A finger id
// that is not among the current touches gives false.
bool EventSystem::IsPointerOverInterface(int pointerId) {
    if (pointerId == PointerEventData::kMouse) {
        return Input::MousePresent() && Raycast(Input::MousePosition()) != nullptr;
    }
    for (int i = 0; i < Input::TouchCount(); ++i) {
        Touch t = Input::GetTouch(i);
        if (t.fingerId == pointerId) {
            return Raycast(t.position) != nullptr;
        }
    }
    return false;
}

bool EventSystem::IsAnyPointerOverInterface() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        if (Raycast(Input::GetTouch(i).position) != nullptr) {
            return true;
        }
    }
    return IsPointerOverInterface(PointerEventData::kMouse);
}

GameObject* EventSystem::HoveredObject(int pointerId) {
    auto& ps = Pointers();
    auto it = ps.find(pointerId);
    return it == ps.end() ? nullptr : it->second.top.Get();
}

// Compares the old chain with the new one and sends exits before enters. A target in both hears
// nothing, so moving between two children of one button does not make the button flicker. A null
// `top` gives an empty chain and so exits everything.
void EventSystem::Hover(Pointer& p, const PointerEventData& e, GameObject* top) {
    p.top = ObjRef(top);
    std::vector<Ref<PointerTarget>> now = ChainOf(top);
    std::vector<Ref<PointerTarget>> before = p.hovered;
    p.hovered = now;
    for (const auto& r : before) {
        if (!Contains(now, r)) {
            // A handler called earlier in this loop may have destroyed the target, so each one is
            // looked up just before its call.
            if (PointerTarget* t = r.Get()) {
                t->OnPointerExit(e);
            }
        }
    }
    for (const auto& r : now) {
        if (!Contains(before, r)) {
            if (PointerTarget* t = r.Get()) {
                t->OnPointerEnter(e);
            }
        }
    }
}

void EventSystem::Down(Pointer& p, PointerEventData e) {
    auto b = static_cast<size_t>(std::clamp(e.button, 0, 2));
    p.pressPosition = e.position;
    e.pressPosition = e.position;
    // Cleared first, so a press that no target takes leaves nothing for its release to reach.
    p.pressTarget[b] = nullptr;
    for (const auto& r : p.hovered) {
        PointerTarget* t = r.Get();
        if (t != nullptr && t->HandlesPress()) {
            p.pressTarget[b] = r;
            t->OnPointerDown(e);
            break;
        }
    }
}

// The release goes to the target that took the press, even if the pointer has since left it. The
// click also needs that target to be in the current hovered chain, so dragging off a button before
// letting go cancels it.
void EventSystem::Up(Pointer& p, PointerEventData e, bool click) {
    auto b = static_cast<size_t>(std::clamp(e.button, 0, 2));
    Ref<PointerTarget> r = p.pressTarget[b];
    p.pressTarget[b] = nullptr;
    e.pressPosition = p.pressPosition;
    if (PointerTarget* t = r.Get()) {
        t->OnPointerUp(e);
        // Looked up again because OnPointerUp may have destroyed the target.
        if (click && Contains(p.hovered, r) && r.Get() != nullptr) {
            r.Get()->OnPointerClick(e);
        }
    }
}

void EventSystem::Process() {
    auto& pointers = Pointers();
    const InputState& in = Input::State();
    if (!in.touches.empty()) {
        // Two fingers at once are a gesture (a pinch), never a tap: none of them clicks, until every
        // finger has left the screen.
        int down = 0;
        for (const Touch& t : in.touches) {
            down += t.phase != TouchPhase::ENDED && t.phase != TouchPhase::CANCELED;
        }
        // The list size matters too: with one finger lifting as another stays, `down` is only 1
        // but two touches are listed.
        if (down > 1 || in.touches.size() > 1) {
            SeveralFingers() = true;
        }
        for (const Touch& t : in.touches) {
            Pointer& p = pointers[t.fingerId];
            PointerEventData e;
            e.pointerId = t.fingerId;
            e.position = t.position;
            Hover(p, e, Raycast(t.position));
            if (t.phase == TouchPhase::BEGAN) {
                Down(p, e);
            } else if (t.phase == TouchPhase::ENDED || t.phase == TouchPhase::CANCELED) {
                // A cancelled touch still gets its release, so a pressed target can return to
                // rest, but never a click.
                Up(p, e, t.phase == TouchPhase::ENDED && !SeveralFingers());
                // A lifted finger hovers over nothing, so its targets get their exits before its
                // entry is erased. `p` must not be used after the erase.
                Hover(p, e, nullptr);
                pointers.erase(t.fingerId);
            }
        }
        // Cleared only after the loop, so the last fingers to lift still see the flag and do not
        // click.
        if (down == 0) {
            SeveralFingers() = false;
        }
        return;
    }
    if (!in.mousePresent) {
        return;
    }
    Pointer& p = pointers[PointerEventData::kMouse];
    PointerEventData e;
    e.position = in.mousePosition;
    Hover(p, e, Raycast(in.mousePosition));
    for (int b = 0; b < 3; ++b) {
        e.button = b;
        auto i = static_cast<size_t>(b);
        // A press and its release can arrive in the same frame (a fast click): both count.
        if (in.mousePressed[i]) {
            Down(p, e);
        }
        if (in.mouseReleased[i]) {
            Up(p, e, true);
        }
    }
}

} // namespace sw
