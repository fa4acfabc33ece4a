#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

#include <vector>

// The guild lobby scene's gate marks; the scene shows them as its templates set them.
class NGuildLobby : public eng::Component {
    ENG_CLASS(NGuildLobby, eng::Component)
public:
    std::vector<eng::Ref<eng::SceneObject>> m_GateMark;

    void Start() override {}
    void Update() override {}
};

ENG_OPERATIONS(NGuildLobby)
