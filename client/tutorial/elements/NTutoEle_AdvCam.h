#pragma once

#include "client/tutorial/NTutoElementGui.h"

// The camera lift of the early adventure: element 0 raises the camera over where it stands and lets it chase;
// the tutorial ends on leaving its clear element (2 here, 3 for NTutoEle_AdvPlay). Every element moves on.
class NTutoEle_AdvCam : public NTutoElementGui {
    ENG_CLASS(NTutoEle_AdvCam, NTutoElementGui)
public:
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    bool DoNextTutoElement() override;

protected:
    int m_ClearElement = 2;
};

class NTutoEle_AdvPlay : public NTutoEle_AdvCam {
    ENG_CLASS(NTutoEle_AdvPlay, NTutoEle_AdvCam)
public:
    NTutoEle_AdvPlay() { m_ClearElement = 3; }
};

ENG_OPERATIONS(NTutoEle_AdvCam)
ENG_OPERATIONS(NTutoEle_AdvPlay)
