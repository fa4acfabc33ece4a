#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>
#include <vector>

namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NCardInstance;
class NPlayer;
class NSkillEnhanceDesc;
class NSkillEnhanceInfo;
class NSkillInstance;
class NUpdateCardInstInfo;

// The skill enhance stage's root screen: the hero card, one skill widget per slot with its selection frame,
// the present and next descriptions of the selected skill, the held stones, the gold, and the enhance
// button whose confirmation runs the checks and sends the request.
class NSceneSkillEnhanceRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneSkillEnhanceRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kHelpPage = "help020";
    static inline eng::Ref<NSceneSkillEnhanceRootGui> sm_Instance;

    std::shared_ptr<NCardInstance> m_CardInst;
    eng::Ref<NPlayer> m_Player;
    // Scene settings.
    eng::Ref<NPlayer> m_PlayerInGui;
    eng::Ref<NUpdateCardInstInfo> m_CardInstInfo;
    eng::Ref<eng::GuiSprite> m_spSkillStone;
    eng::Ref<eng::GuiLabel> m_lbHaveSotne;
    std::vector<eng::Ref<eng::SceneObject>> m_objSelect;
    std::vector<eng::Ref<NSkillEnhanceInfo>> m_SkillInfoLIst;
    eng::Ref<NSkillEnhanceInfo> m_SelectSkill;
    eng::Ref<eng::GuiLabel> m_SkillUpCostGold;
    eng::Ref<NSkillEnhanceDesc> m_BeforeSkillDesc;
    eng::Ref<NSkillEnhanceDesc> m_AfterSkillDesc;
    eng::Ref<eng::GuiButton> m_EnhanceButton;

    // Asks for the whole item list when it is not known yet: the stones are counted from it.
    void Awake() override;
    void OnDestroy() override;

    // Shows the hero and selects the widget whose skill has that row id (the first widget when none has).
    void InitSkillEnhance(std::shared_ptr<NCardInstance> cardInst, int skillIdx);
    // Selects the widget at that position when it holds a skill; the selected one again does nothing.
    void OnClick_Skill(int index);
    void SetSkillSelect(int index);
    // The before and after descriptions, the gold, the stones and the button for that skill.
    void UpdateSkillDesc(const std::shared_ptr<NSkillInstance>& skillInst);
    void UpdateStoneCount();
    // Reads the selected hero again after a stone extraction, keeping the selected skill.
    void RefreshSkillInfo();

    // Opens the confirmation box for the selected skill; its Yes is StartSkillEnhace.
    void OnClick_UpgradeSkill();
    // The checks in order, each refusing with its box, then the request.
    void StartSkillEnhace();
    void OnClick_OpenHelp();
    void OnClick_SkillStoneExtraction();
    void OnClick_PrepStage();
};

ENG_OPERATIONS(NSceneSkillEnhanceRootGui, ENG_OP(OnClick_UpgradeSkill), ENG_OP(StartSkillEnhace),
               ENG_OP(OnClick_OpenHelp), ENG_OP(OnClick_SkillStoneExtraction), ENG_OP(OnClick_PrepStage),
               ENG_OP(UpdateStoneCount), ENG_OP(RefreshSkillInfo))
