/*
 * Scales the bar to show a fraction and moves the parent object, which carries bar and frame,
 * after the followed object. Each Update places the parent and turns it to the camera;
 * FollowObject and Show(true) do so at once.
 */
#include "foundation/BaseFillBar.h"

#include "platform/draw/Camera.h"
#include "platform/scene/GameObject.h"

namespace sw {

void BaseFillBar::Awake() {
    // A parent assigned beforehand is kept.
    if (!parent) {
        parent = ObjRef(gameObject()->Parent());
    }
}

void BaseFillBar::SetPercent(float p) {
    percent = Clamp01(p);
    UpdatePercent();
}

void BaseFillBar::UpdatePercent() {
    // Only x changes, so the bar keeps its thickness; SetPercent(1.4) arrives here as 1.
    gameObject()->localScale.x = percent;
}

void BaseFillBar::UpdatePosition() {
    GameObject* p = parent.Get();
    GameObject* f = follow.Get();
    if (p != nullptr && f != nullptr) {
        p->SetPosition(f->Position() + followOffset);
    }
    AlignWithCamera();
}

// The parent takes the camera's own angles instead of aiming at its position. Without an assigned
// camera, the main one is looked up on each call.
void BaseFillBar::AlignWithCamera() {
    GameObject* p = parent.Get();
    Camera* c = cam.Get();
    if (c == nullptr) {
        c = Camera::Main();
    }
    if (p != nullptr && c != nullptr) {
        p->SetEulerAngles(c->gameObject()->EulerAngles());
    }
}

void BaseFillBar::SetParent(GameObject* g) {
    if (GameObject* p = parent.Get()) {
        p->SetParent(g);
    }
}

void BaseFillBar::FollowObject(GameObject* g, Vec3 offset) {
    follow = ObjRef(g);
    followOffset = offset;
    UpdatePosition();
}

void BaseFillBar::Show(bool show) {
    if (GameObject* p = parent.Get()) {
        p->SetActive(show);
    }
    if (show) {
        UpdatePosition();
    }
}

void BaseFillBar::Delete() {
    if (GameObject* p = parent.Get()) {
        p->Destroy();
    }
}

void BaseFillBar::Update() {
    UpdatePosition();
}

} // namespace sw
