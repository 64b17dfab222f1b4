#pragma once

#include "platform/scene/Component.h"

namespace sw {

// The splash scene's one behaviour: when it starts it hands over to the level scene, which the
// state manager loads behind it and shows once the splash has stayed its time and faded out.
class SplashLogic : public Component {
public:
    static constexpr int kFrameRate = 30;

protected:
    void Start() override;
};

} // namespace sw
