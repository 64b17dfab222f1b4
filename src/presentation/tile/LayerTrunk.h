#pragma once

#include "presentation/tile/AnimatedLayer.h"

#include <string>

namespace sw {

// The stem under every structure of a tree of either side. "AnimState": 0 growing, 1 standing
// (after 1 s), 2 withering (hidden after 1 s).
class LayerTrunk : public AnimatedLayer {
public:
    LayerTrunk();

    std::string trunkAnimator;

    void StartTransformIn();
    void EndTransformIn() override;
    void StartTransformOut();
    void EndTransformOut() override;
    void UpdateColors();

protected:
    void Awake() override;
};

} // namespace sw
