#pragma once

#include "foundation/TypeName.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sw {

namespace detail {

// What both kinds of singleton share: the registered instance, claimed by the first to wake and
// given up when it is destroyed; a later duplicate removes itself. A persistent one also survives
// scene loads. Base is Component or an interface derived from it that the singleton implements.
template <class T, bool Persistent, class Base = Component>
class SingletonCore : public Base {
protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance.Get() == self) {
            live = self; // found by a search before it woke
        } else if (!instance) {
            instance = Ref<T>(self);
            live = self;
            if (Persistent) {
                this->gameObject()->DontDestroyOnLoad();
            }
        } else if (instance.Get() != self) {
            Log::Error((Persistent ? "Two Persistent Singletons Present : " : "Two Singletons Present : ") +
                       ShortTypeName<T>());
            this->gameObject()->Destroy();
        }
    }

    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) {
            instance.Reset();
        }
        if (live == static_cast<T*>(this)) {
            live = nullptr;
        }
    }

    static inline Ref<T> instance;
    // The registered instance between its Awake and its OnDestroy, which the engine calls before
    // it frees the component: asked for many times a frame, it needs no look-up.
    static inline T* live = nullptr;
};

} // namespace detail

// One globally reachable instance of a component that lives and dies with its scene. A singleton
// that implements an interface the rules know (a Component itself) names it as Base.
template <class T, class Base = Component>
class BaseSingleton : public detail::SingletonCore<T, false, Base> {
    using Core = detail::SingletonCore<T, false, Base>;

public:
    static T* Instance() { return Core::live != nullptr ? Core::live : Lookup(); }

private:
    static T* Lookup() {
        if (T* known = Core::instance.Get()) {
            return known;
        }
        // Searched only while nothing is registered.
        Core::instance = Ref<T>(Engine::Get().FindObjectOfType<T>());
        if (!Core::instance) {
            Log::Error("Singleton Not Available: " + ShortTypeName<T>());
            return nullptr;
        }
        return Core::instance.Get();
    }
};

// One instance for the whole run: kept across scene loads, created on first use when nobody
// placed one; later duplicates remove themselves.
template <class T>
class BasePersistentSingleton : public detail::SingletonCore<T, true> {
    using Core = detail::SingletonCore<T, true>;

public:
    static T* Instance() {
        if (!Core::instance) {
            Core::instance = Ref<T>(Engine::Get().FindObjectOfType<T>());
            if (!Core::instance) {
                Log::Debug("Creating Persistent Singleton: " + ShortTypeName<T>());
                GameObject* g = GameObject::Create(ShortTypeName<T>());
                T* created = g->AddComponent<T>();
                Core::instance = Ref<T>(created);
                g->DontDestroyOnLoad();
                if (!Core::instance) {
                    Log::Error("Persistente Singleton Not Available: " + ShortTypeName<T>());
                }
            }
        }
        return Core::instance.Get();
    }

    // The instance if there is one, never creating it (for leaving a registry while the scene is
    // torn down).
    static T* Existing() {
        return Core::instance ? Core::instance.Get() : Engine::Get().FindObjectOfType<T>(true);
    }
};

} // namespace sw
