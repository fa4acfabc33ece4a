/*
 * Lifts the battle camera when element 0 begins and ends the tutorial on leaving m_ClearElement,
 * the one value by which the derived lesson differs.
 */
#include "client/tutorial/elements/NTutoEle_AdvCam.h"

#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoBattleLesson.h"

void NTutoEle_AdvCam::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    if (GetTutorElementIndex() == 0) {
        NTutoBattleLesson::LiftCamera();
    }
}

bool NTutoEle_AdvCam::DoNextTutoElement() {
    if (GetTutorElementIndex() == m_ClearElement) {
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}
