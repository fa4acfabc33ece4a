#pragma once

#include "client/resources/GameLoad.h"

#include <any>

// How the resource loader keeps one loaded object: the object (a shared pointer to the asset) and how long
// it stays.
struct GameCachingObject {
    GameLoad::CachingType destroyType;
    std::any loadedObject;

    GameCachingObject(std::any loaded, GameLoad::CachingType destroy_type)
        : destroyType(destroy_type), loadedObject(std::move(loaded)) {}
};
