#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

// A base for a component of which at most one lives in the loaded scenes: the access finds it and never
// makes one, so a screen asks for it only where its scene holds it.
template <class T>
class NSceneSingleton : public eng::Component {
public:
    static inline eng::Ref<T> sm_Instance;

    static T* Instance() {
        if (!sm_Instance) {
            sm_Instance = eng::Ref<T>(eng::World::Get().FindObjectOfType<T>());
        }
        return sm_Instance.Get();
    }
};
