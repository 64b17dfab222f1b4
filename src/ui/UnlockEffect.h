#pragma once

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace sw {

class UIImage;

// The reveal of something newly earned or opened: a glow behind it grows and fades while the
// picture fades in. Prepare hides both; StartTransition plays the reveal. Each phase ends on its
// exact end pose, however large the last frame's step.
class UnlockEffect : public Component {
public:
    struct ObjectData {
        Vec3 angle;
        Vec3 pos;
        Vec3 scale{1, 1, 1};
        float alpha = 1;
    };

    // Advance with game time instead of real time.
    bool useScaledTime = false;
    Ref<UIImage> image;
    Ref<UIImage> effect;
    float effectWait = 0;
    float effectIn = 0.5f;
    float effectOutWait = 0;
    float effectOut = 0.5f;
    float effectAlpha = 0.15f;
    float imageWait = 0.5f;
    float imageIn = 0.5f;
    bool inTransitionImage = false;
    bool inTransitionEffect = false;
    float time = 0;
    ObjectData imageOriginalData;
    ObjectData imageStartData;
    ObjectData effectOriginalData;
    ObjectData effectStartData;
    ObjectData effectEndData;

    void Prepare();
    void StartTransition();
    bool IsRunning() const { return inTransitionImage || inTransitionEffect; }

protected:
    virtual void SaveOriginalData();
    virtual void InitStartData();
    void Start() override;
    void Update() override;

private:
    void EnsureData();
    void Advance(float dt);
    static ObjectData Read(UIImage* img);
    bool dataSaved = false;
};

} // namespace sw
