#pragma once

#include "engine/core/ClassInfo.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

// A base for a component of which one lives: the first access finds the one in the loaded scenes or, when
// there is none, makes an object named after the type that carries it.
template <class T>
class Singleton : public eng::Component {
public:
    static inline eng::Ref<T> instance;

    static T* Instance() {
        if (!instance) {
            instance = eng::Ref<T>(eng::World::Get().FindObjectOfType<T>());
        }
        if (!instance) {
            eng::SceneObject* object = eng::SceneObject::Create(T::StaticClass().Name());
            instance = eng::Ref<T>(object->template AddComponent<T>());
        }
        return instance.Get();
    }
};
