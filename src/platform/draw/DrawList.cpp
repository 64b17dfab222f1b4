#include "platform/draw/DrawList.h"

#include "platform/draw/Camera.h"
#include "platform/draw/MeshRenderer.h"
#include "platform/draw/ParticleSystem.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"

#include <algorithm>

namespace sw {

void DrawList::Build() {
    items.clear();
    // Only what is on an active object and enabled is walked: hidden tiles cost nothing here.
    Engine::Get().ForEachDrawable([this](Component& c) {
        if (c.gameObject()->IsDestroying()) {
            return;
        }
        switch (c.DrawnAs()) {
        case Component::Drawn::SPRITE:
            if (auto* s = static_cast<SpriteRenderer*>(&c); !s->sprite.empty()) {
                items.push_back({DrawItem::Kind::SPRITE, s, s->sortingLayer, s->sortingOrder});
            }
            break;
        case Component::Drawn::MESH: {
            auto* m = static_cast<MeshRenderer*>(&c);
            items.push_back({DrawItem::Kind::MESH, m, m->sortingLayer, m->sortingOrder});
            break;
        }
        case Component::Drawn::PARTICLES:
            if (auto* p = static_cast<ParticleSystem*>(&c); p->ParticleCount() > 0) {
                items.push_back({DrawItem::Kind::PARTICLES, p, p->sortingLayer, p->sortingOrder});
            }
            break;
        case Component::Drawn::NOTHING:
            break;
        }
    });
    // Of equal layer and order, the one created first (walked first) is drawn first; the walk's
    // place as the last key sorts as a stable sort would, without its buffer.
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].sequence = static_cast<int>(i);
    }
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    FindStill();

    // A handful of canvases: an insertion sort keeps equal orders as they came.
    canvases.assign(Canvas::All().begin(), Canvas::All().end());
    for (size_t i = 1; i < canvases.size(); ++i) {
        for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder > canvases[j]->sortingOrder; --j) {
            std::swap(canvases[j - 1], canvases[j]);
        }
    }
    for (Canvas* c : canvases) {
        if (c->IsEnabled() && c->gameObject()->GetComponentInParent<Canvas>() == c) {
            AddUi(c->gameObject());
        }
    }
}

void DrawList::AddUi(GameObject* g) {
    if (!g->ActiveInHierarchy() || g->IsDestroying()) {
        return;
    }
    if (auto* img = g->GetComponent<UIImage>(); img != nullptr && img->IsEnabled()) {
        items.push_back({DrawItem::Kind::UI_IMAGE, img, 1000, 0});
    }
    if (auto* txt = g->GetComponent<TextLabel>(); txt != nullptr && txt->IsEnabled() && !txt->text.empty()) {
        items.push_back({DrawItem::Kind::UI_TEXT, txt, 1000, 0});
    }
    for (size_t i = 0; i < g->ChildCount(); ++i) {
        if (GameObject* child = g->Child(i)) {
            AddUi(child);
        }
    }
}

void DrawList::FindStill() {
    still = {};
    const Camera* camera = Camera::Main();
    if (camera == nullptr || camera->stillLayerLast < camera->stillLayerFirst) {
        return;
    }
    size_t i = 0;
    while (i < items.size() && items[i].layer < camera->stillLayerFirst) {
        ++i;
    }
    still.begin = i;
    // Particles move in every frame: what follows them is drawn as it comes.
    while (i < items.size() && items[i].layer <= camera->stillLayerLast &&
           (items[i].kind == DrawItem::Kind::SPRITE || items[i].kind == DrawItem::Kind::MESH)) {
        ++i;
    }
    still.end = i;
}

size_t DrawList::CountOf(DrawItem::Kind kind) const {
    return static_cast<size_t>(
        std::count_if(items.begin(), items.end(), [kind](const DrawItem& i) { return i.kind == kind; }));
}

} // namespace sw
