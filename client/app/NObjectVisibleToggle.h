#pragma once

#include "engine/core/Component.h"

#include <vector>

// Shows or hides the template's targets together; a GUI callback of the template calls it.
class NObjectVisibleToggle : public eng::Component {
    ENG_CLASS(NObjectVisibleToggle, eng::Component)
public:
    // Every target that still exists becomes active or inactive.
    void SetVisible(bool visible);

    std::vector<eng::Ref<eng::SceneObject>> m_Targets;
};

ENG_OPERATIONS(NObjectVisibleToggle)
