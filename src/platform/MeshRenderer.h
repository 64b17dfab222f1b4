#pragma once

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"

#include <string>

namespace sw {

struct Material {
    Color color = Color::White();
};

// A flat quad (or named shape) drawn with a material colour: backdrops, planes, glows.
class MeshRenderer : public Component {
public:
    std::string mesh = "quad";
    Material material;
    Vec2 size{1, 1};
    int sortingLayer = 0;
    int sortingOrder = 0;
};

} // namespace sw
