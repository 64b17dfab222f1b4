#pragma once

#include "platform/scene/GameObject.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace sw::test {

// Text measured with the window's own fonts, as the device lays it out.
class SheetMeasure : public TextMeasurer {
public:
    explicit SheetMeasure(SdlFonts& fonts) : fonts(fonts) {}
    float Width(FontFace face, const std::string& utf8, int px) override {
        int w = 0, h = 0;
        TTF_Font* f = fonts.Get(face, px, false);
        return f != nullptr && !utf8.empty() && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0
                   ? static_cast<float>(w)
                   : 0.f;
    }
    float LineHeight(int px) override {
        int skip = 0;
        for (FontFace face : {FontFace::SANS, FontFace::CJK_SC}) {
            if (TTF_Font* f = fonts.Get(face, px, false)) {
                skip = std::max(skip, TTF_FontLineSkip(f));
            }
        }
        return static_cast<float>(skip);
    }

private:
    SdlFonts& fonts;
};

// The first active element of that name at or below `root`, or nullptr.
inline GameObject* FindShown(GameObject* root, const std::string& name) {
    if (!root->ActiveInHierarchy()) {
        return nullptr;
    }
    if (root->name == name) {
        return root;
    }
    for (GameObject* child : root->Children()) {
        if (GameObject* g = FindShown(child, name)) {
            return g;
        }
    }
    return nullptr;
}

// The element lies inside a window of that size.
inline void ExpectOnScreen(GameObject* g, int width, int height) {
    Rect r = g->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(r.x, -0.5f) << g->name;
    EXPECT_GE(r.y, -0.5f) << g->name;
    EXPECT_LE(r.x + r.width, static_cast<float>(width) + 0.5f) << g->name;
    EXPECT_LE(r.y + r.height, static_cast<float>(height) + 0.5f) << g->name;
}

// Every shown label under `root` fits its rectangle and keeps at least three quarters of its
// size; returns how many were measured.
inline int ExpectLabelsFit(GameObject* root, TextMeasurer& measure) {
    int measured = 0;
    for (TextLabel* label : root->GetComponentsInChildren<TextLabel>()) {
        GameObject* g = label->gameObject();
        if (!g->ActiveInHierarchy() || label->text.empty()) {
            continue;
        }
        auto* rt = g->GetComponent<RectTransform>();
        Rect box = rt->ScreenRect();
        float scale = rt->Size().x > 0 ? box.width / rt->Size().x : 1.f;
        int px = std::max(1, static_cast<int>(std::lround(label->fontSize * scale)));
        TextBlock b = TextLayout::Fit(label->text, label->ShownLanguage(), px, px / 2, box.width, box.height,
                                      measure, label->wrap);
        EXPECT_GE(b.pixelSize, px * 3 / 4) << g->name << ": " << label->text;
        EXPECT_LE(b.Height(), box.height + 0.5f) << g->name << ": " << label->text;
        ++measured;
    }
    return measured;
}

} // namespace sw::test
