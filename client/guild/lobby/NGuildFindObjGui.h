#pragma once

#include "client/guild/lobby/NGuildSRObjectGui.h"

// A guild's row in the search list: a guild row as the recommendations draw it.
class NGuildFindObjGui : public NGuildSRObjectGui {
    ENG_CLASS(NGuildFindObjGui, NGuildSRObjectGui)
public:
    void Start() override { NGuildSRObjectGui::Start(); }
    void UpdateGuildSRObjGui() override { NGuildSRObjectGui::UpdateGuildSRObjGui(); }
};

ENG_OPERATIONS(NGuildFindObjGui)
