#pragma once

#include "engine/core/Component.h"

// Marks a deck slot of the layout with its slot number.
class NHeroDeckSlotInfo : public eng::Component {
    ENG_CLASS(NHeroDeckSlotInfo, eng::Component)
public:
    int m_SlotNum = 0;
};

ENG_OPERATIONS(NHeroDeckSlotInfo)
