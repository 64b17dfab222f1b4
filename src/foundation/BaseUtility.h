#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"

#include <string>

namespace sw {

class Camera;
class Canvas;
class GameObject;
class RectTransform;

class BaseUtility {
public:
    // One axis of a move toward `to` by `step` (not negative), landing on it when the step would
    // reach or pass it.
    static float StepToward(float from, float to, float step);

    // A clock text: "01:15", "01:02:05", "05", "-01:01", "01:15.500"…
    static std::string SecondsToTimeString(float time, bool showZeroDays = false, bool showZeroHours = false,
                                           bool showZeroMinutes = false, bool showMilliSeconds = false);

    // Runs the entry transition of every object under `parent` (of every scene object when it is
    // nullptr) and answers the longest one.
    static float ShowAllWithTransition(GameObject* parent);
    // The exit transition of every such object, destroying each at its end when `destroy`.
    static float RemoveAllWithTransition(GameObject* parent, bool destroy);

    // The visible world of an orthographic camera: (2 × size × aspect, 2 × size); (0, 0) otherwise.
    static Vec2 GetCameraWorldSize(const Camera* cam);
    static Vec2 GetCameraWorldHalfSize(const Camera* cam);
    static float GetCameraWorldLeft(const Camera* cam);
    static float GetCameraWorldRight(const Camera* cam);
    static float GetCameraWorldTop(const Camera* cam);
    static float GetCameralWorldBottom(const Camera* cam);

    static Color ColorSwapRGB(const Color& c, float r, float g, float b);
    static Color ColorSwapR(const Color& c, float r);
    static Color ColorSwapG(const Color& c, float g);
    static Color ColorSwapB(const Color& c, float b);
    static Color ColorSwapA(const Color& c, float a);

    // Fits an interface rectangle to the device's safe area.
    static void ResizeSafeAreaWrapper(const Canvas* canvas, RectTransform* wrapperRect);
};

} // namespace sw
