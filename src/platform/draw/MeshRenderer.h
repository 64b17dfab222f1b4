#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <string>

namespace sw {

struct Material {
    Color color = Color::White();
};

// A flat quad (or named shape) drawn with a material colour: backdrops, planes, glows.
class MeshRenderer : public Component {
public:
    Drawn DrawnAs() const override { return Drawn::MESH; }
    std::string mesh = "quad";
    Material material;
    Vec2 size{1, 1};
    int sortingLayer = 0;
    int sortingOrder = 0;

protected:
    bool HasFrameHooks() const override { return false; }
};

} // namespace sw
