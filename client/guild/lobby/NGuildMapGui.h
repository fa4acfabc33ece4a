#pragma once

#include "client/guild/lobby/NGuildRegionGui.h"
#include "engine/core/Component.h"

#include <vector>

// The guild map's regions, as its template lays them out.
class NGuildMapGui : public eng::Component {
    ENG_CLASS(NGuildMapGui, eng::Component)
public:
    std::vector<eng::Ref<NGuildRegionGui>> m_GuildRegionGuiList;

    void Start() override {}
    void Update() override {}
};

ENG_OPERATIONS(NGuildMapGui)
