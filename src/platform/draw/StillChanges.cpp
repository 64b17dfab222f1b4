/*
 * Compares the still items of this frame's draw list with those of the last look and collects the
 * world rectangles where the picture differs. Update fingerprints each item, pairs it with its
 * earlier entry by component, and marks the old and the new bounds wherever the fingerprints
 * differ or one side has no partner. At the end the two entry lists swap, so the list just built
 * is what Count and Bounds read and what the next Update compares with.
 */
#include "platform/draw/StillChanges.h"

#include "platform/draw/DrawFingerprint.h"
#include "platform/draw/DrawList.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/SpriteCatalog.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace sw {

namespace {

// The world rectangle around the object-space points `local`.
template <size_t N>
Rect WorldBounds(const GameObject& g, const Vec2 (&local)[N]) {
    // The box starts inside out, so the first point sets all four sides. All the points are needed
    // because the object may be turned: a 1 x 1 square at 45 degrees spans about 1.41 each way.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const Vec2& p : local) {
        Vec3 w = g.TransformPoint({p.x, p.y, 0});
        x0 = std::min(x0, w.x);
        y0 = std::min(y0, w.y);
        x1 = std::max(x1, w.x);
        y1 = std::max(y1, w.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

Rect StillChanges::BoundsOf(const SpriteRenderer& s) {
    const SpriteInfo* info = SpriteCatalog::Find(s.sprite);
    if (info == nullptr) {
        return {};
    }
    Vec2 size = s.drawMode == SpriteRenderer::DrawMode::SLICED ? s.size : info->WorldSize();
    // The pivot is the origin, so flips and the pose act around it. Art of 256 x 128 pixels at 128
    // per unit is 2 x 1 units, and a pivot of 0.5, 0.5 puts its lower left at (-1, -0.5).
    float x0 = -info->pivot.x * size.x, y0 = -info->pivot.y * size.y;
    const SpriteRenderer::Pose& pose = s.animationPose;
    float a = pose.rotation * kDeg2Rad;
    float c = std::cos(a), sn = std::sin(a);
    // The sprite's corners as drawn: flipped, posed (scaled, turned, moved) in its object's space.
    auto posed = [&](float x, float y) {
        // The offset is added last, so neither the pose's scale nor its rotation affects it.
        Vec2 p{x * pose.scale.x * (s.flipX ? -1.f : 1.f), y * pose.scale.y * (s.flipY ? -1.f : 1.f)};
        return Vec2{pose.offset.x + p.x * c - p.y * sn, pose.offset.y + p.x * sn + p.y * c};
    };
    const Vec2 corners[4] = {posed(x0, y0), posed(x0 + size.x, y0), posed(x0 + size.x, y0 + size.y),
                             posed(x0, y0 + size.y)};
    return WorldBounds(*s.gameObject(), corners);
}

Rect StillChanges::BoundsOf(const MeshRenderer& m) {
    float hx = m.size.x * 0.5f, hy = m.size.y * 0.5f;
    const Vec2 corners[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    return WorldBounds(*m.gameObject(), corners);
}

// With no earlier entries the next Update computes the bounds of every item afresh and sets
// `everything` instead of listing rectangles.
void StillChanges::Forget() {
    previous.clear();
    known = false;
}

void StillChanges::Mark(const Rect& r) {
    if (r.width > 0 || r.height > 0) {
        changed.push_back(r);
    }
}

void StillChanges::Update(const DrawList& list) {
    const DrawList::StillRange& range = list.Still();
    const std::vector<DrawItem>& items = list.Items();
    current.clear();
    changed.clear();
    earlier.clear();
    everything = !known;
    // One flag per earlier entry; those still 0 after the loop belong to items that went.
    matched.assign(previous.size(), 0);
    // Most frames list the same items in the same order: compared place by place. Only when
    // items came or went are the earlier ones looked up by what they are.
    for (size_t i = range.begin; i < range.end; ++i) {
        const DrawItem& item = items[i];
        DrawFingerprint print;
        if (item.kind == DrawItem::Kind::SPRITE) {
            print.Add(*static_cast<const SpriteRenderer*>(item.component));
        } else {
            print.Add(*static_cast<const MeshRenderer*>(item.component));
        }
        Entry e{item.component, print.Value(), {}};
        size_t k = i - range.begin;
        const Entry* old = nullptr;
        if (k < previous.size() && previous[k].component == item.component) {
            old = &previous[k];
            matched[k] = 1;
        } else if (!previous.empty()) {
            if (earlier.empty()) {
                for (size_t j = 0; j < previous.size(); ++j) {
                    earlier.emplace_back(previous[j].component, j);
                }
                std::sort(earlier.begin(), earlier.end());
            }
            // Index 0 sorts before any other for the same component, so the search lands on its
            // first place.
            auto it = std::lower_bound(earlier.begin(), earlier.end(),
                                       std::pair<const Component*, size_t>(item.component, 0));
            if (it != earlier.end() && it->first == item.component && matched[it->second] == 0) {
                old = &previous[it->second];
                matched[it->second] = 1;
            }
        }
        // Bounds are reused on an equal fingerprint alone, so whatever moves or resizes an item
        // has to be part of DrawFingerprint, or its bounds go stale.
        if (old != nullptr && old->look == e.look) {
            e.bounds = old->bounds;
        } else {
            e.bounds = item.kind == DrawItem::Kind::SPRITE
                           ? BoundsOf(*static_cast<const SpriteRenderer*>(item.component))
                           : BoundsOf(*static_cast<const MeshRenderer*>(item.component));
            if (known) {
                // The place it left needs drawing again as much as the one it came to: a 1-unit
                // item moved from x 0 to x 3 marks both squares.
                if (old != nullptr) {
                    Mark(old->bounds);
                }
                Mark(e.bounds);
            }
        }
        current.push_back(e);
    }
    if (known) {
        for (size_t j = 0; j < previous.size(); ++j) {
            if (matched[j] == 0) {
                Mark(previous[j].bounds);
            }
        }
    }
    // Swapping keeps the storage of both lists for the next frame.
    std::swap(previous, current);
    known = true;
}

} // namespace sw
