#pragma once

#include "platform/base/Color.h"
#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class GameObject;
class SpriteRenderer;
class UIImage;

// A flat bar that fills by its local scale (percent, 1, 1) and follows an object at an offset in
// x and y. It moves its parent object, taken at creation.
class BaseFillBar2D : public Component {
public:
    ObjRef follow;
    Vec3 followOffset;
    ObjRef parent;
    // Found among the children at creation.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<UIImage> image;

    float Percent() const { return percent; }
    // Clamped to 0..1.
    void SetPercent(float p);

    virtual void UpdatePercent();
    virtual void UpdatePosition();
    virtual GameObject* GetParent() const { return parent.Get(); }
    virtual void SetParent(GameObject* g);
    virtual void FollowObject(GameObject* g, Vec3 offset);
    virtual void Show(bool show);
    virtual void Delete();
    virtual void SetBarColor(const Color& c);

protected:
    void Awake() override;
    void Update() override;

private:
    float percent = 1;
};

} // namespace sw
