#pragma once

#include "engine/core/Component.h"

// Marks an effect object whose delayed activation is switched off by its tools; it does nothing itself.
class NcDisableDelayActive : public eng::Component {
    ENG_CLASS(NcDisableDelayActive, eng::Component)
};

ENG_OPERATIONS(NcDisableDelayActive)
