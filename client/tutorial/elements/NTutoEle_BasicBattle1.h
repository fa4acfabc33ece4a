#pragma once

#include "client/tutorial/NTutoElementGui.h"

namespace eng {
class GuiSprite;
class GuiToggle;
}  // namespace eng
class NGuiAttachment;
class NTacticalActionGui;

// The first battle lesson: it gives the tactical commands for the player, one element at a time (skill and
// target for one hero, a move on the field for another), fires them, waits for the hero and hands the
// tutorial over for clearing. One object per element; each acts by the step screen's element index.
class NTutoEle_BasicBattle1 : public NTutoElementGui {
    ENG_CLASS(NTutoEle_BasicBattle1, NTutoElementGui)
public:
    int m_BaseSkillCardGroup = 0;
    int m_MoveSkillCardGroup = 0;
    int m_BaseSkillId = 0;
    int m_SkillTargetCardGroup = 0;
    eng::Ref<eng::GuiToggle> m_TgTactical;
    eng::Ref<NGuiAttachment> m_PlayerAttach;
    eng::Ref<eng::GuiSprite> m_SkillIcon;
    eng::Ref<NPlayer> m_TutoPlayer;
    eng::Ref<NPlayer> m_TargetPlayer;
    eng::Ref<NTacticalActionGui> m_TacticalActionGui;

    void Update() override;
    void BeginTutoElement(NTutoStepGui* prentTutoStepGui) override;
    void OnFinishTutorial() override;
    bool DoNextTutoElement() override;
    void OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData) override;

private:
    // A tap on the field where the next pointer stands, through the picker as a finger would.
    void TapAtNextPointer();
    void FindAction(bool move);
};

ENG_OPERATIONS(NTutoEle_BasicBattle1)
