#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "engine/core/Task.h"

// A small scroll list of the selected base troop's heroes as hero cards, in slot order.
class NSelectDeckViewGui : public NAddScrollViewItem {
    ENG_CLASS(NSelectDeckViewGui, NAddScrollViewItem)
public:
    // Drops a refresh still waiting for its frame end and starts a new one.
    void StartUpdateGui();
    eng::Task UpdateGui();
};

ENG_OPERATIONS(NSelectDeckViewGui, ENG_OP(StartUpdateGui))
