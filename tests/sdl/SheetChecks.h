#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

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

    // No two shown labels under the elements cover each other.
    static void ExpectLabelsApart(const std::vector<GameObject*>& roots) {
        std::vector<TextLabel*> shown;
        for (GameObject* root : roots) {
            for (TextLabel* label : root->GetComponentsInChildren<TextLabel>()) {
                if (label->gameObject()->ActiveInHierarchy() && !label->text.empty() &&
                    std::find(shown.begin(), shown.end(), label) == shown.end()) {
                    shown.push_back(label);
                }
            }
        }
        for (size_t i = 0; i < shown.size(); ++i) {
            Rect a = shown[i]->gameObject()->GetComponent<RectTransform>()->ScreenRect();
            for (size_t j = i + 1; j < shown.size(); ++j) {
                Rect b = shown[j]->gameObject()->GetComponent<RectTransform>()->ScreenRect();
                float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
                float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
                EXPECT_FALSE(across > 1 && down > 1)
                    << shown[i]->gameObject()->name << " \"" << shown[i]->text << "\" covers "
                    << shown[j]->gameObject()->name << " \"" << shown[j]->text << "\"";
            }
        }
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
