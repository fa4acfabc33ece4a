#pragma once

#include "client/gui/NAddScrollViewItem.h"
#include "client/model/guild/NGuildGate.h"

// The defenders of one enemy gate, one row per hero of its deck.
class NGuildGateDefenceDeckGui : public NAddScrollViewItem {
    ENG_CLASS(NGuildGateDefenceDeckGui, NAddScrollViewItem)
public:
    void UpdateGateDefenceDeckGui(NGuildGate guildGate);
};

ENG_OPERATIONS(NGuildGateDefenceDeckGui)
