/*
 * Forwards each pointer callback to a function that may be assigned to it, and does nothing for
 * one left empty.
 */
#pragma once

#include "platform/ui/PointerTarget.h"

#include <functional>

namespace sw {

// Pointer reactions given as functions, for game code that only needs to listen.
class PointerEvents : public PointerTarget {
public:
    using Handler = std::function<void(const PointerEventData&)>;
    Handler onEnter, onExit, onDown, onUp, onClick;

    void OnPointerEnter(const PointerEventData& e) override {
        if (onEnter) {
            onEnter(e);
        }
    }
    void OnPointerExit(const PointerEventData& e) override {
        if (onExit) {
            onExit(e);
        }
    }
    void OnPointerDown(const PointerEventData& e) override {
        if (onDown) {
            onDown(e);
        }
    }
    void OnPointerUp(const PointerEventData& e) override {
        if (onUp) {
            onUp(e);
        }
    }
    void OnPointerClick(const PointerEventData& e) override {
        if (onClick) {
            onClick(e);
        }
    }
    // With only onEnter or onExit set this is false, so the EventSystem passes the press on to the
    // next target up the chain. Setting onUp or onClick alone is enough to claim it.
    bool HandlesPress() const override { return onDown || onUp || onClick; }
};

} // namespace sw
