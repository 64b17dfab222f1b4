#pragma once

#include "platform/base/Handle.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sw {

// Shown while a level is built: its images appear one by one, the full row stays one period
// more, and the cycle repeats. A hide request lets the cycle finish (ten times faster once one
// cycle has been seen or 3 seconds have passed) and then the panel leaves by itself.
class LoadingPanel : public Component {
public:
    std::vector<ObjRef> images;
    float timePerImage = 0.35f;
    // Real seconds before the very first showing; later showings start at once.
    float timeToStart = 0;
    float time = 0;
    bool done = false;
    bool completed = false;
    bool tohide = false;
    bool completedOnce = false;

    void Show(bool show);
    // Up or still on its way out.
    bool IsShown() const;

protected:
    void Update() override;

private:
    // One step of the cycle by a frame of `gameDelta` scaled and `realDelta` real seconds.
    void Step(float gameDelta, float realDelta);
};

} // namespace sw
