#pragma once

#include "engine/core/Component.h"

// A place holder of the guild screens' templates; the management screen is NPanelGuildManagementDlg.
class NGuildManagement : public eng::Component {
    ENG_CLASS(NGuildManagement, eng::Component)
public:
    void Start() override {}
    void Update() override {}
};

ENG_OPERATIONS(NGuildManagement)
