#pragma once

#include "engine/core/Component.h"

// A live 3D portrait shown beside a talk frame.
class NTutoLive3DGui : public eng::Component {
    ENG_CLASS(NTutoLive3DGui, eng::Component)
public:
    // Closes the portrait: its object goes.
    void CloseLive3DGui();
};

ENG_OPERATIONS(NTutoLive3DGui, ENG_OP(CloseLive3DGui))
