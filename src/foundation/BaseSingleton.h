#pragma once

#include "foundation/TypeName.h"
#include "platform/base/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace sw {

// One globally reachable instance of a component that lives and dies with its scene.
template <class T>
class BaseSingleton : public Component {
public:
    static T* Instance() {
        if (!instance) {
            // Searched only while nothing is registered.
            instance = Ref<T>(Engine::Get().FindObjectOfType<T>());
            if (!instance) {
                Log::Error("Singleton Not Available: " + ShortTypeName<T>());
                return nullptr;
            }
        }
        return instance.Get();
    }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = Ref<T>(self);
        } else if (instance.Get() != self) {
            Log::Error("Two Singletons Present : " + ShortTypeName<T>());
            gameObject()->Destroy();
        }
    }

    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) {
            instance.Reset();
        }
    }

private:
    static inline Ref<T> instance;
};

// One instance for the whole run: kept across scene loads, created on first use when nobody
// placed one; later duplicates remove themselves.
template <class T>
class BasePersistentSingleton : public Component {
public:
    static T* Instance() {
        if (!instance) {
            instance = Ref<T>(Engine::Get().FindObjectOfType<T>());
            if (!instance) {
                Log::Debug("Creating Persistent Singleton: " + ShortTypeName<T>());
                GameObject* g = GameObject::Create(ShortTypeName<T>());
                T* created = g->AddComponent<T>();
                instance = Ref<T>(created);
                g->DontDestroyOnLoad();
                if (!instance) {
                    Log::Error("Persistente Singleton Not Available: " + ShortTypeName<T>());
                }
            }
        }
        return instance.Get();
    }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance) {
            instance = Ref<T>(self);
            gameObject()->DontDestroyOnLoad();
        } else if (instance.Get() != self) {
            Log::Error("Two Persistent Singletons Present : " + ShortTypeName<T>());
            gameObject()->Destroy();
        }
    }

    void OnDestroy() override {
        if (instance.Get() == static_cast<T*>(this)) {
            instance.Reset();
        }
    }

private:
    static inline Ref<T> instance;
};

} // namespace sw
