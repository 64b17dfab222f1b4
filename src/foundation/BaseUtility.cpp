/*
 * Groups independent helpers that keep no state of their own: stepping a value, clock texts, bulk
 * entry and exit transitions, camera bounds, colour copies and safe-area fitting. Both bulk
 * transitions gather their objects through one search and return the longest time reported, or 0
 * when nothing was found. The camera edges are worked out from one world size laid around the
 * camera's position.
 */
#include "foundation/BaseUtility.h"

#include "foundation/BaseExtensionsUtilities.h"
#include "platform/draw/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace sw {

float BaseUtility::StepToward(float from, float to, float step) {
    float d = to - from;
    // Landing exactly on `to` keeps repeated calls from swinging around it: from 0 to 1 by 0.4
    // gives 0.4, 0.8, then 1.
    if (std::fabs(d) <= step) {
        return to;
    }
    return from + (d > 0 ? step : -step);
}

namespace {

std::string Pad(long long value, int digits) {
    std::string s = std::to_string(value);
    // Only pads, never cuts: 7 with two digits becomes "07", while 123 stays "123".
    while (static_cast<int>(s.size()) < digits) {
        s.insert(s.begin(), '0');
    }
    return s;
}

// Objects that carry a transition: under `parent`, or in the current scene when it is nullptr.
std::vector<GameObject*> TransitionTargets(GameObject* parent) {
    std::vector<GameObject*> out;
    if (parent != nullptr) {
        for (TransitionCore* t : parent->GetComponentsInChildren<TransitionCore>(true)) {
            // The parent's own transition is left out, so only the objects beneath it are
            // animated.
            if (t->gameObject() != parent) {
                out.push_back(t->gameObject());
            }
        }
    } else {
        for (GameObject* g : Engine::Get().AllObjects()) {
            if (g->SceneId() != 0 && !g->IsDestroying() &&
                BaseExtensionsUtilities::GetTransition(g) != nullptr) {
                out.push_back(g);
            }
        }
    }
    // Merges equal neighbours, so an object listed several times in a row is started once.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace

std::string BaseUtility::SecondsToTimeString(float time, bool showZeroDays, bool showZeroHours,
                                             bool showZeroMinutes, bool showMilliSeconds) {
    // The parts are split from the absolute value and the sign is added separately, because floor
    // would round a negative time away from zero. For 90061 seconds this yields 1 day, 1 hour, 1
    // minute and 1 second: "01:01:01:01".
    double a = std::fabs(static_cast<double>(time));
    auto days = static_cast<long long>(std::floor(a / 86400));
    auto hours = static_cast<long long>(std::floor((a - 86400.0 * days) / 3600));
    double r = a - 86400.0 * days - 3600.0 * hours;
    auto minutes = static_cast<long long>(std::floor(r / 60));
    auto seconds = static_cast<long long>(std::floor(r - 60.0 * minutes));
    auto millis = static_cast<long long>(std::floor((a - std::floor(a)) * 1000));
    std::string s;
    if (time < 0) {
        s += "-";
    }
    bool daysShown = days > 0 || showZeroDays;
    if (daysShown) {
        s += Pad(days, 2) + ":";
    }
    // A shown unit forces the smaller ones to appear, even at zero, so the position of a number
    // still tells its unit: exactly one day reads "01:00:00:00".
    bool hoursShown = showZeroHours || daysShown || hours > 0;
    if (hoursShown) {
        s += Pad(hours, 2) + ":";
    }
    if (showZeroMinutes || hoursShown || minutes > 0) {
        s += Pad(minutes, 2) + ":";
    }
    s += Pad(seconds, 2);
    if (showMilliSeconds) {
        s += "." + Pad(millis, 3);
    }
    return s;
}

float BaseUtility::ShowAllWithTransition(GameObject* parent) {
    float longest = 0;
    // The list is complete before the first transition starts, so objects activated along the way
    // do not change the walk.
    for (GameObject* g : TransitionTargets(parent)) {
        longest = std::max(longest, BaseExtensionsUtilities::TransitionIn(g));
    }
    return longest;
}

float BaseUtility::RemoveAllWithTransition(GameObject* parent, bool destroy) {
    float longest = 0;
    for (GameObject* g : TransitionTargets(parent)) {
        longest = std::max(longest, BaseExtensionsUtilities::RemoveWithTransition(g, destroy, false));
    }
    return longest;
}

Vec2 BaseUtility::GetCameraWorldSize(const Camera* cam) {
    if (cam == nullptr || !cam->orthographic) {
        return {0, 0};
    }
    // `orthographicSize` is half the visible height: size 5 with aspect 1.6 gives 16 by 10.
    return {2 * cam->orthographicSize * cam->Aspect(), 2 * cam->orthographicSize};
}

Vec2 BaseUtility::GetCameraWorldHalfSize(const Camera* cam) {
    return GetCameraWorldSize(cam) * 0.5f;
}

float BaseUtility::GetCameraWorldLeft(const Camera* cam) {
    // For a camera that is not orthographic the half size is 0, so all four edges fall on the
    // camera's own position; a null camera gives 0.
    return cam != nullptr ? cam->gameObject()->Position().x - GetCameraWorldHalfSize(cam).x : 0.f;
}
float BaseUtility::GetCameraWorldRight(const Camera* cam) {
    return cam != nullptr ? cam->gameObject()->Position().x + GetCameraWorldHalfSize(cam).x : 0.f;
}
float BaseUtility::GetCameraWorldTop(const Camera* cam) {
    return cam != nullptr ? cam->gameObject()->Position().y + GetCameraWorldHalfSize(cam).y : 0.f;
}
float BaseUtility::GetCameralWorldBottom(const Camera* cam) {
    return cam != nullptr ? cam->gameObject()->Position().y - GetCameraWorldHalfSize(cam).y : 0.f;
}

Color BaseUtility::ColorSwapRGB(const Color& c, float r, float g, float b) {
    return {r, g, b, c.a};
}
Color BaseUtility::ColorSwapR(const Color& c, float r) {
    return {r, c.g, c.b, c.a};
}
Color BaseUtility::ColorSwapG(const Color& c, float g) {
    return {c.r, g, c.b, c.a};
}
Color BaseUtility::ColorSwapB(const Color& c, float b) {
    return {c.r, c.g, b, c.a};
}
Color BaseUtility::ColorSwapA(const Color& c, float a) {
    return {c.r, c.g, c.b, a};
}

void BaseUtility::ResizeSafeAreaWrapper(const Canvas* canvas, RectTransform* wrapperRect) {
    if (canvas == nullptr || wrapperRect == nullptr) {
        return;
    }
    // The canvas' pixels-per-unit plays the part of its scale.
    float s = canvas->ScaleFactor();
    // Keeps the divisions below from dividing by zero.
    if (s == 0) {
        s = 1;
    }
    Screen::SafeArea area = Screen::GetSafeArea();
    wrapperRect->anchorMin = {0, 0};
    wrapperRect->anchorMax = {0, 0};
    wrapperRect->pivot = {0, 0};
    // The area is converted from pixels to canvas units: at scale 2, an area at (0, 100) of 1000
    // by 2000 becomes position (0, 50) and size 500 by 1000.
    wrapperRect->anchoredPosition = {area.x / s, area.y / s};
    wrapperRect->sizeDelta = {area.width / s, area.height / s};
}

} // namespace sw
