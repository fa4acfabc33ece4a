#pragma once

#include "engine/core/Component.h"

// Values a screen stores on a widget and reads back from the clicked one.
class NParamComp : public eng::Component {
    ENG_CLASS(NParamComp, eng::Component)
public:
    int m_ParamA = 0;
    bool m_ParamBool = false;
};

ENG_OPERATIONS(NParamComp)
