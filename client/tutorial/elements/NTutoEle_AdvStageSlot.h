#pragma once

#include "client/tutorial/NTutoElementGui.h"

// The adventure map's stage-slot tutorials: the difficulty choice hidden, the pointer on one stage slot, the
// slot pressed for the player (its start dialog opens), then the dialog's start. A return to the tutorial
// with the start dialog already open jumps over the slot choice.
class NTutoEle_AdvStageSlot : public NTutoElementGui {
    ENG_CLASS(NTutoEle_AdvStageSlot, NTutoElementGui)
public:
    // Slot id of the stage slot the tutorial points at.
    int m_StageSlot = 0;
    // That slot widget's object, found at run time (kept for the element's life where the class keeps it).
    eng::Ref<eng::SceneObject> m_SlotSelectGui;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;

protected:
    // Element 0 with the start dialog open jumps here.
    int m_JumpElement = 4;
    // True: the slot widget is found once and kept; false: looked up anew every frame, and element 1 never
    // holds the player.
    bool m_KeepSlot = true;
    virtual void LeaveElement2() = 0;
    virtual void FinishTutorial() = 0;
};

// Element 2 hides the start dialog and ends the tutorial; the finish switches acceleration on and starts.
class NTutoEle_Adv15 : public NTutoEle_AdvStageSlot {
    ENG_CLASS(NTutoEle_Adv15, NTutoEle_AdvStageSlot)
protected:
    void LeaveElement2() override;
    void FinishTutorial() override;
};

// Element 2 and the finish press the start dialog's start button.
class NTutoEle_Adv20 : public NTutoEle_AdvStageSlot {
    ENG_CLASS(NTutoEle_Adv20, NTutoEle_AdvStageSlot)
protected:
    void LeaveElement2() override;
    void FinishTutorial() override;
};

// No kept slot widget, a jump to element 3; element 2 presses start, the finish does nothing.
class NTutoEle_Adv25 : public NTutoEle_AdvStageSlot {
    ENG_CLASS(NTutoEle_Adv25, NTutoEle_AdvStageSlot)
public:
    NTutoEle_Adv25();

protected:
    void LeaveElement2() override;
    void FinishTutorial() override {}
};

ENG_OPERATIONS(NTutoEle_AdvStageSlot)
ENG_OPERATIONS(NTutoEle_Adv15)
ENG_OPERATIONS(NTutoEle_Adv20)
ENG_OPERATIONS(NTutoEle_Adv25)
