#pragma once

#include "engine/core/Component.h"

// The older combine presentation scene's root screen; the manager runs the presentation.
class NSceneItemCombinePresentRootGui : public eng::Component {
    ENG_CLASS(NSceneItemCombinePresentRootGui, eng::Component)
};

ENG_OPERATIONS(NSceneItemCombinePresentRootGui)
