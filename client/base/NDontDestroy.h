#pragma once

#include "engine/core/Component.h"

// Its object survives the following scene loads.
class NDontDestroy : public eng::Component {
    ENG_CLASS(NDontDestroy, eng::Component)
public:
    void Start() override { Owner().DontDestroyOnLoad(); }
};

ENG_OPERATIONS(NDontDestroy)
