#pragma once

#include "engine/core/Component.h"

// Loads a scene by its build number, replacing the scenes open now; bound in scene data.
class Navigator : public eng::Component {
    ENG_CLASS(Navigator, eng::Component)
public:
    void NavigateTo(int level);
};

ENG_OPERATIONS(Navigator)
