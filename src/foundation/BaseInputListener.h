#pragma once

#include "platform/scene/Component.h"

#include <cstdint>

namespace sw {

// Something on the map that a press reaches. Listeners in input group 0 react in every group;
// the others only while their group is the topmost one registered (an open dialog above the map
// takes the presses from what lies under it).
class BaseInputListener : public Component {
public:
    int32_t inputGroup = 0;
    bool inputEnabled = true;

    virtual bool CanReceiveInput() const;
    virtual bool ShouldReactToInput() const;
    // Does nothing here; listeners override it.
    virtual void Press(bool doublePress);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace sw
