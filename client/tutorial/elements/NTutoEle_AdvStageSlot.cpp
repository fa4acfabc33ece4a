/*
 * Leads the player over one stage slot to its start dialog, with the shared steps in the base
 * class and the endings in two hooks, LeaveElement2 and FinishTutorial. The slot's object passes
 * from BeginTutoElement or Update to DoNextTutoElement through m_SlotSelectGui. Derived classes
 * choose by m_KeepSlot whether that object is kept and by m_JumpElement where an already open
 * dialog leads.
 */
#include "client/tutorial/elements/NTutoEle_AdvStageSlot.h"

#include "client/base/NConfigManager.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoAdventureLinks.h"
#include "engine/core/SceneObject.h"

using AdvTouch = NTutoAdventureLinks::Touch;
using AdvTarget = NTutoAdventureLinks::Target;

// ---- NTutoEle_AdvStageSlot ----

void NTutoEle_AdvStageSlot::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    const int index = GetTutorElementIndex();
    if (index == 0) {
        NTutoAdventureLinks::Press(AdvTouch::HideDifficulties);
    } else if (index == 1 && m_KeepSlot) {
        m_SlotSelectGui = eng::Ref<eng::SceneObject>(NTutoAdventureLinks::Find(AdvTarget::Slot, m_StageSlot));
    }
}

void NTutoEle_AdvStageSlot::Update() {
    NTutoElementGui::Update();
    if (GetTutorElementIndex() != 1) {
        return;
    }
    // A kept slot is searched for only while it is still null, which covers a widget that did not
    // exist when the element began.
    if (!m_KeepSlot || !m_SlotSelectGui) {
        m_SlotSelectGui = eng::Ref<eng::SceneObject>(NTutoAdventureLinks::Find(AdvTarget::Slot, m_StageSlot));
    }
    PointAt(m_SlotSelectGui.Get());
}

bool NTutoEle_AdvStageSlot::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 0:
            if (NTutoAdventureLinks::Find(AdvTarget::StartDlg)) {
                if (NTutoStepGui* step = TutoStepGui()) {
                    step->SetTutoElement(m_JumpElement);
                }
                // SetTutoElement has already chosen the element, so true would ask for a further
                // move from there: after a jump to 4, on to 5.
                return false;
            }
            return true;
        case 1: {
            // Stored before the slot is pressed, because that press opens the start dialog.
            NConfigManager::SetLastDeck(1);
            const bool found = m_KeepSlot
                                   ? static_cast<bool>(m_SlotSelectGui)
                                   : NTutoAdventureLinks::Find(AdvTarget::Slot, m_StageSlot) != nullptr;
            if (found) {
                NTutoAdventureLinks::Press(AdvTouch::SelectSlot, m_StageSlot);
            }
            // Without the slot the player stays on it; the class that looks it up anew never holds the
            // player.
            return found || !m_KeepSlot;
        }
        case 2:
            LeaveElement2();
            return true;
        default:
            return true;
    }
}

void NTutoEle_AdvStageSlot::OnFinishTutorial() {
    FinishTutorial();
}

// ---- NTutoEle_Adv15 ----

void NTutoEle_Adv15::LeaveElement2() {
    NTutoAdventureLinks::Press(AdvTouch::HideStartDlg);
    NTutoAdventureLinks::Press(AdvTouch::ClearSlots);
    NTutorialManagerGui::RewardOrClear();
}

void NTutoEle_Adv15::FinishTutorial() {
    // Switched on before the start is pressed, so the stage begins with acceleration already set.
    NConfigManager::SetGameAcceleration(true);
    NTutoAdventureLinks::Press(AdvTouch::StartGame);
}

// ---- NTutoEle_Adv20 ----

void NTutoEle_Adv20::LeaveElement2() {
    NTutoAdventureLinks::Press(AdvTouch::StartGame);
}

void NTutoEle_Adv20::FinishTutorial() {
    NTutoAdventureLinks::Press(AdvTouch::StartGame);
}

// ---- NTutoEle_Adv25 ----

NTutoEle_Adv25::NTutoEle_Adv25() {
    // With the dialog open, element 0 goes straight to 3, past both the slot press of element 1
    // and the start press of element 2.
    m_JumpElement = 3;
    m_KeepSlot = false;
}

void NTutoEle_Adv25::LeaveElement2() {
    NTutoAdventureLinks::Press(AdvTouch::StartGame);
}
