#pragma once

#include <cstddef>
#include <cstdint>

namespace sw {

class GameObject;
class MeshRenderer;
class SpriteRenderer;

// A 64-bit digest of everything that decides how sprites and meshes look on screen: which they
// are, their art, colour, pose, size and sorting, and the transform of their object and of every
// parent. Two equal digests mean the same picture from the same camera.
class DrawFingerprint {
public:
    void Add(const SpriteRenderer& s);
    void Add(const MeshRenderer& m);
    uint64_t Value() const { return hash; }

private:
    void Bytes(const void* data, size_t size);
    template <typename T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Transforms(const GameObject* g);

    uint64_t hash = 0x84222325CBF29CE4ull;
};

} // namespace sw
