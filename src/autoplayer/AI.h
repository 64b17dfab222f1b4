#pragma once

#include "core/view/AutoPlayerCues.h"
#include "platform/base/Handle.h"

#include <vector>

namespace sw {

class DarkBarracks;

// The automatic player of the classic normal mode. Until its decision making lands it only keeps
// the list of arrived dark barracks that it plans its defence around.
class AI : public AutoPlayerCues {
public:
    bool active = false;
    std::vector<Ref<DarkBarracks>> darkBarracksTiles;

    // Resets the player for a new level and empties its lists.
    void Init() override;
    bool IsPlaying() const override { return active; }
    void DarkBarracksArrived(DarkBarracks* barracks) override;
};

} // namespace sw
