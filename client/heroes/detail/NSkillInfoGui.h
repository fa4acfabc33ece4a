#pragma once

#include "engine/core/Component.h"

// A marker component of the skill screens' templates: it holds nothing and does nothing on its own.
class NSkillInfoGui : public eng::Component {
    ENG_CLASS(NSkillInfoGui, eng::Component)
};

ENG_OPERATIONS(NSkillInfoGui)
