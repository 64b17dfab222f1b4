/*
 * Reads and writes the colour of a sprite, a mesh material or an interface image through one
 * shared path. Three small finders turn an object into a pointer to the colour inside its
 * component, or nullptr when the object or component is absent. The getters copy from that pointer
 * and the setters write through it, so the null check sits in one place per operation and callers
 * may pass objects without a matching component.
 */
#include "foundation/BaseExtensionsColor.h"

#include "platform/draw/MeshRenderer.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UIImage.h"

namespace sw {

namespace {

// The pointer leads straight into the component, so it is good only while that component lives.
// Callers here use it at once and don't keep it.
Color* SpriteColor(const GameObject* g) {
    auto* s = g != nullptr ? g->GetComponentInChildren<SpriteRenderer>(true) : nullptr;
    return s != nullptr ? &s->color : nullptr;
}
Color* MeshColor(const GameObject* g) {
    auto* m = g != nullptr ? g->GetComponentInChildren<MeshRenderer>(true) : nullptr;
    return m != nullptr ? &m->material.color : nullptr;
}
Color* UIColor(const GameObject* g) {
    auto* i = g != nullptr ? g->GetComponentInChildren<UIImage>(true) : nullptr;
    return i != nullptr ? &i->color : nullptr;
}

// Alpha is left as it was. Sums are not clamped here: red 0.8 with 0.5 added is written as 1.3.
void SetRGB(Color* c, float r, float g, float b, bool add) {
    if (c == nullptr) {
        return;
    }
    c->r = add ? c->r + r : r;
    c->g = add ? c->g + g : g;
    c->b = add ? c->b + b : b;
}

void SetAlpha(Color* c, float a, bool add) {
    if (c != nullptr) {
        c->a = add ? c->a + a : a;
    }
}

} // namespace

// White also stands for "nothing found", so a caller can't tell a missing sprite from a white one.
Color BaseExtensionsColor::GetSpriteColor(const GameObject* g) {
    Color* c = SpriteColor(g);
    return c != nullptr ? *c : Color::White();
}
Color BaseExtensionsColor::GetMeshColor(const GameObject* g) {
    Color* c = MeshColor(g);
    return c != nullptr ? *c : Color::White();
}
Color BaseExtensionsColor::GetUIColor(const GameObject* g) {
    Color* c = UIColor(g);
    return c != nullptr ? *c : Color::White();
}

void BaseExtensionsColor::SetSpriteColor(GameObject* g, const Color& c) {
    if (Color* p = SpriteColor(g)) {
        *p = c;
    }
}
void BaseExtensionsColor::SetMeshColor(GameObject* g, const Color& c) {
    if (Color* p = MeshColor(g)) {
        *p = c;
    }
}
void BaseExtensionsColor::SetUIColor(GameObject* g, const Color& c) {
    if (Color* p = UIColor(g)) {
        *p = c;
    }
}

void BaseExtensionsColor::SetSpriteColorRGB(GameObject* g, float r, float gr, float b, bool add) {
    SetRGB(SpriteColor(g), r, gr, b, add);
}
void BaseExtensionsColor::SetMeshColorRGB(GameObject* g, float r, float gr, float b, bool add) {
    SetRGB(MeshColor(g), r, gr, b, add);
}
void BaseExtensionsColor::SetUIColorRGB(GameObject* g, float r, float gr, float b, bool add) {
    SetRGB(UIColor(g), r, gr, b, add);
}
void BaseExtensionsColor::SetSpriteColorAlpha(GameObject* g, float a, bool add) {
    SetAlpha(SpriteColor(g), a, add);
}
void BaseExtensionsColor::SetMeshColorAlpha(GameObject* g, float a, bool add) {
    SetAlpha(MeshColor(g), a, add);
}

// Unlike the other setters, this looks only at the object itself and not at its children. With
// both components present, only the sprite changes.
void BaseExtensionsColor::SetColorUIAlpha(GameObject* g, float a, bool add) {
    if (g != nullptr && g->GetComponent<SpriteRenderer>() != nullptr) {
        SetAlpha(&g->GetComponent<SpriteRenderer>()->color, a, add);
    } else if (g != nullptr && g->GetComponent<UIImage>() != nullptr) {
        SetAlpha(&g->GetComponent<UIImage>()->color, a, add);
    }
}

} // namespace sw
