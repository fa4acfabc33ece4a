#pragma once

#include "client/resources/NObjectTemplate.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

// A scene spawner: makes one object from its template when the scene starts, optionally under a named
// parent and for a limited life.
class NSpawn : public eng::Component {
    ENG_CLASS(NSpawn, eng::Component)
public:
    std::optional<NObjectTemplate> m_SpawnPrefab;
    // The scene object to parent the new object to; empty for none.
    std::string m_ParentName;
    // Life of the new object in seconds; 0 or less for unlimited.
    float m_Duration = 0.0f;
    // Fade-out handed to the auto-destruct of a limited object.
    float m_SmoothDestroyTime = 0.0f;

    void Start() override;
    // Makes the object.
    void Spawn();
};

ENG_OPERATIONS(NSpawn)
