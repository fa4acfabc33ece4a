#pragma once

#include "client/tutorial/NTutoElementGui.h"

// A look at the lobby's two 7-day package buttons: elements 1 and 2 point at them and, once the package store
// has fetched the offer, a player without that offer moves on without touching. Element 3 tidies the
// adventure map away and ends the tutorial. Every element moves on; the finish does nothing.
class NTutoEle_ArchiveShop : public NTutoElementGui {
    ENG_CLASS(NTutoEle_ArchiveShop, NTutoElementGui)
public:
    void Update() override;
    bool DoNextTutoElement() override;
};

ENG_OPERATIONS(NTutoEle_ArchiveShop)
