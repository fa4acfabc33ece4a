/*
 * Hands a rolled number to the dice animator as an integer parameter; a number set while the panel
 * is inactive is only stored until UpdateBattleDiceGui is called.
 */
#include "client/battle/screen/NPanelBattleDiceGui.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void NPanelBattleDiceGui::SetDiceNum(int diceNum) {
    m_DiceNum = diceNum;
    if (Owner().ActiveInHierarchy()) {
        UpdateBattleDiceGui();
    }
}

void NPanelBattleDiceGui::UpdateBattleDiceGui() {
    eng::SceneObject* dice = m_DiceObj.Get();
    // Zero counts as no roll and leaves the animator as it is.
    if (!dice || m_DiceNum == 0) {
        return;
    }
    if (auto* animator = dice->GetComponent<eng::Animator>()) {
        animator->SetInteger(m_MecaniName, m_DiceNum);
    }
}

void NPanelBattleDiceGui::OnDestroy() {
    eng::World::Destroy(&Owner());
}
