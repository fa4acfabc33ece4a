#pragma once

#include "engine/core/Component.h"

// A part of an effect spawned under a mirrored unit turns its own x scale back, so it keeps its look.
class SetSpawnIgnoreScale : public eng::Component {
    ENG_CLASS(SetSpawnIgnoreScale, eng::Component)
public:
    void Start() override;
};

ENG_OPERATIONS(SetSpawnIgnoreScale)
