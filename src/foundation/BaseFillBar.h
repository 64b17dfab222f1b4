#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class Camera;
class GameObject;

// A bar in the world that fills by its local x scale and follows an object at an offset, turned
// to face the camera. It moves its parent object (the bar and its frame), taken at creation.
class BaseFillBar : public Component {
public:
    Ref<Camera> cam;
    ObjRef follow;
    Vec3 followOffset;
    ObjRef parent;

    float Percent() const { return percent; }
    // Clamped to 0..1.
    void SetPercent(float p);

    virtual void UpdatePercent();
    virtual void UpdatePosition();
    virtual void SetParent(GameObject* g);
    virtual void FollowObject(GameObject* g, Vec3 offset);
    virtual void AlignWithCamera();
    virtual void Show(bool show);
    virtual void Delete();

protected:
    void Awake() override;
    void Update() override;

private:
    float percent = 1;
};

} // namespace sw
