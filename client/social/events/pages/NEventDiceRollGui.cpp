/*
 * Plays the dice animation and sound, reveals the thrown number late and then closes itself;
 * m_DiceNum has to be set before Start hands it to the animator.
 */
#include "client/social/events/pages/NEventDiceRollGui.h"

#include "client/app/NAudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NEventDiceRollGui::Start() {
    NGuiBase::Start();
    if (eng::Animator* dice = m_DiceAni.Get()) {
        dice->SetInteger("skill_Idx", m_DiceNum);
    }
    NAudioManager* audio = NAudioManager::sm_Instance.Get();
    if (m_DiceRollSound && audio) {
        audio->Play(m_DiceRollSound, eng::Vector3(0.0f), "DiceRollSound", NAudioManager::AudioKind::oneshot);
    }
    if (eng::GuiLabel* label = m_TxDiceNum.Get()) {
        label->Owner().SetActive(false);
    }
    StartTask(PresentCo(), "PresentCo");
}

// With 3 seconds, the number appears after 2.4 and stays for 0.6. A time of zero skips both waits
// and closes at once.
eng::Task NEventDiceRollGui::PresentCo() {
    if (m_PresentTime > 0.0f) {
        co_await eng::Seconds(m_PresentTime * 0.8f);
    }
    if (eng::GuiLabel* label = m_TxDiceNum.Get()) {
        label->Owner().SetActive(true);
        label->SetText(std::to_string(m_DiceNum));
    }
    if (m_PresentTime > 0.0f) {
        co_await eng::Seconds(m_PresentTime * 0.2f);
    }
    OnClick_Close();
}
