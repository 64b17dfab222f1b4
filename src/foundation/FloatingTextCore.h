#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <string>

namespace sw {

// A text that waits, drifts away at a set speed and vanishes, shared by the 3D and 2D variants.
class FloatingTextCore : public Component {
public:
    bool useScaledTime = true;
    std::string text;
    int32_t fontSize = 10;
    Color color = Color::White();
    float speedX = 0;
    float speedY = 3;
    float waitStartTime = 0;
    float waitEndTime = 0.5f;
    float travelTime = 2;
    bool traveling = false;
    float currentTime = 0;

protected:
    virtual Vec3 SpeedVector() const { return {speedX, speedY, 0}; }
    virtual void StartTravel(Vec3 dir, float speed, float time) = 0;
    virtual void Remove() = 0;
    // Called every frame before the clock advances.
    virtual void Face() {}

    void Start() override;
    void Update() override;

private:
    bool removed = false;
};

} // namespace sw
