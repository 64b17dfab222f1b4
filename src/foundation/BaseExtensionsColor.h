#pragma once

#include "platform/base/Color.h"

namespace sw {

class GameObject;

// Colour shorthand on the first sprite, mesh material or interface image found on an object or
// its children; nothing happens when there is none.
class BaseExtensionsColor {
public:
    static Color GetSpriteColor(const GameObject* g);
    static Color GetMeshColor(const GameObject* g);
    static Color GetUIColor(const GameObject* g);
    static void SetSpriteColor(GameObject* g, const Color& c);
    static void SetMeshColor(GameObject* g, const Color& c);
    static void SetUIColor(GameObject* g, const Color& c);
    static void SetSpriteColorRGB(GameObject* g, float r, float gr, float b, bool add = false);
    static void SetMeshColorRGB(GameObject* g, float r, float gr, float b, bool add = false);
    static void SetUIColorRGB(GameObject* g, float r, float gr, float b, bool add = false);
    static void SetSpriteColorAlpha(GameObject* g, float a, bool add = false);
    static void SetMeshColorAlpha(GameObject* g, float a, bool add = false);
    // On a sprite if the object has one, otherwise on its interface image.
    static void SetColorUIAlpha(GameObject* g, float a, bool add = false);
};

} // namespace sw
