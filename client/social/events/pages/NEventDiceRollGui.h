#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"

#include <memory>

namespace eng {
class Animator;
class AudioClip;
class GuiLabel;
}  // namespace eng

// The dice-roll popup: the dice animation, then the thrown number, then it closes itself.
class NEventDiceRollGui : public NGuiBase {
    ENG_CLASS(NEventDiceRollGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventDiceRollGui.prefab";

    eng::Ref<eng::Animator> m_DiceAni;
    eng::Ref<eng::GuiLabel> m_TxDiceNum;
    std::shared_ptr<eng::AudioClip> m_DiceRollSound;
    float m_PresentTime = 0.0f;
    int m_DiceNum = 0;

    void Start() override;

private:
    eng::Task PresentCo();
};

ENG_OPERATIONS(NEventDiceRollGui)
