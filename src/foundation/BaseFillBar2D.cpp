/*
 * Scales a flat bar to show a fraction and keeps its parent object at an offset from the followed
 * object. Scaling acts on the bar's own object, while moving, showing and deleting act on the
 * parent, so the frame goes along. Nothing turns it to a camera.
 */
#include "foundation/BaseFillBar2D.h"

#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"

namespace sw {

void BaseFillBar2D::Awake() {
    if (!parent) {
        parent = ObjRef(gameObject()->Parent());
    }
    // The lookups only fill empty references, so a sprite or image assigned beforehand wins.
    if (!spriteRenderer) {
        spriteRenderer = Ref<SpriteRenderer>(gameObject()->GetComponentInChildren<SpriteRenderer>(true));
    }
    if (!image) {
        image = Ref<UIImage>(gameObject()->GetComponentInChildren<UIImage>(true));
    }
}

void BaseFillBar2D::SetPercent(float p) {
    percent = Clamp01(p);
    UpdatePercent();
}

void BaseFillBar2D::UpdatePercent() {
    // Sets y and z to 1 as well, so any other thickness given to this object is lost on the next
    // change.
    gameObject()->localScale = {percent, 1, 1};
}

void BaseFillBar2D::UpdatePosition() {
    GameObject* p = parent.Get();
    GameObject* f = follow.Get();
    if (p != nullptr && f != nullptr) {
        p->SetPosition(f->Position() + followOffset);
    }
}

void BaseFillBar2D::SetParent(GameObject* g) {
    if (GameObject* p = parent.Get()) {
        p->SetParent(g);
    }
}

void BaseFillBar2D::FollowObject(GameObject* g, Vec3 offset) {
    follow = ObjRef(g);
    // The offset's z is dropped: the parent takes the followed object's z unchanged.
    followOffset = {offset.x, offset.y, 0};
    UpdatePosition();
}

void BaseFillBar2D::Show(bool show) {
    if (GameObject* p = parent.Get()) {
        p->SetActive(show);
    }
    if (show) {
        UpdatePosition();
    }
}

void BaseFillBar2D::Delete() {
    if (GameObject* p = parent.Get()) {
        p->Destroy();
    }
}

void BaseFillBar2D::SetBarColor(const Color& c) {
    if (SpriteRenderer* s = spriteRenderer.Get()) {
        s->color = c;
    }
    if (UIImage* i = image.Get()) {
        i->color = c;
    }
}

void BaseFillBar2D::Update() {
    UpdatePosition();
}

} // namespace sw
