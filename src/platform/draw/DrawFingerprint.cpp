#include "platform/draw/DrawFingerprint.h"

#include "platform/draw/MeshRenderer.h"
#include "platform/draw/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <cstring>

namespace sw {

void DrawFingerprint::Bytes(const void* data, size_t size) {
    // Eight bytes at a time: this runs over every ground sprite in every frame.
    const auto* p = static_cast<const unsigned char*>(data);
    auto mix = [this](uint64_t k) {
        hash = (hash ^ k) * 0x9E3779B97F4A7C15ull;
        hash ^= hash >> 29;
    };
    for (; size >= 8; p += 8, size -= 8) {
        uint64_t k;
        std::memcpy(&k, p, 8);
        mix(k);
    }
    if (size > 0) {
        uint64_t k = 0;
        std::memcpy(&k, p, size);
        mix(k ^ (static_cast<uint64_t>(size) << 56));
    }
}

void DrawFingerprint::Transforms(const GameObject* g) {
    // The local transforms up the chain decide the world one; the objects themselves are hashed
    // too, so that a move to another parent shows.
    for (; g != nullptr; g = g->Parent()) {
        Value(g);
        Value(g->localPosition);
        Value(g->localEulerAngles);
        Value(g->localScale);
    }
}

void DrawFingerprint::Add(const SpriteRenderer& s) {
    Value(&s);
    Bytes(s.sprite.data(), s.sprite.size());
    Value(s.sprite.size());
    Value(s.color);
    Value(s.flipX);
    Value(s.flipY);
    Value(s.drawMode);
    Value(s.size);
    Value(s.sortingLayer);
    Value(s.sortingOrder);
    Value(s.animationPose.offset);
    Value(s.animationPose.scale);
    Value(s.animationPose.rotation);
    Value(s.animationPose.alpha);
    Transforms(s.gameObject());
}

void DrawFingerprint::Add(const MeshRenderer& m) {
    Value(&m);
    Bytes(m.mesh.data(), m.mesh.size());
    Value(m.mesh.size());
    Value(m.material.color);
    Value(m.size);
    Value(m.sortingLayer);
    Value(m.sortingOrder);
    Transforms(m.gameObject());
}

} // namespace sw
