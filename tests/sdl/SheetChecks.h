#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace sw::test {

// What the window sheets check on a screen they drew.
class SheetChecks {
public:
    // The first active element of that name at or below `root`, or nullptr.
    static GameObject* FindShown(GameObject* root, const std::string& name) {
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
    static void ExpectOnScreen(GameObject* g, int width, int height) {
        Rect r = g->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(r.x, -0.5f) << g->name;
        EXPECT_GE(r.y, -0.5f) << g->name;
        EXPECT_LE(r.x + r.width, static_cast<float>(width) + 0.5f) << g->name;
        EXPECT_LE(r.y + r.height, static_cast<float>(height) + 0.5f) << g->name;
    }

    // Every shown label under `root` fits its rectangle at three quarters of its size or more, and
    // at `smallestPixels` or more; answers how many were measured. Bold labels are measured bold.
    static int ExpectLabelsFit(GameObject* root, TextMeasurer& regular, TextMeasurer& bold,
                               int smallestPixels = 1) {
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
            TextBlock b = TextLayout::Fit(label->text, label->ShownLanguage(), px, px / 2, box.width,
                                          box.height, label->bold ? bold : regular, label->wrap);
            EXPECT_GE(b.pixelSize, px * 3 / 4) << g->name << ": " << label->text;
            EXPECT_GE(b.pixelSize, smallestPixels) << g->name << ": " << label->text;
            EXPECT_LE(b.Height(), box.height + 0.5f) << g->name << ": " << label->text;
            ++measured;
        }
        return measured;
    }
};

} // namespace sw::test
