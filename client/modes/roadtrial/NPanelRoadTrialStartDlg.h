#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <vector>

class NPanelRoadTrialRewardDlg;
class NUpdateCardInstInfo;
namespace eng {
class GuiButton;
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// One gate's opponent before a battle: gate, season, the rank the gate stands for, difficulty, the
// opponent's name and heroes and the gate's reward. For the gate in hand: a new search, a change of
// difficulty, the skill macros and the start.
class NPanelRoadTrialStartDlg : public NGuiBase {
    ENG_CLASS(NPanelRoadTrialStartDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelRoadTrialStartDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/roadTrial/NPanelRoadTrialStartDlg.prefab";

    eng::Ref<NPanelRoadTrialRewardDlg> m_RoadTrialRewardDlg;
    eng::Ref<eng::GuiSprite> m_SpBtnSerch;
    eng::Ref<eng::GuiButton> m_SpBtnStart;
    std::vector<eng::Ref<eng::SceneObject>> m_DeckParentList;
    std::optional<NObjectTemplate> m_UpdateCardInfoPrefab;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_DeckCardInfo;
    eng::Ref<eng::GuiLabel> m_TxRound;
    eng::Ref<eng::GuiLabel> m_TxUserLevelName;
    eng::Ref<eng::GuiLabel> m_lbSelectLod;
    eng::Ref<eng::GuiLabel> m_lbChallengeSeason;
    eng::Ref<eng::GuiLabel> m_lbChallengeSeasonRank;
    eng::Ref<eng::SceneObject> m_SkillMacro;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateRoadTrialStartDlg();
    void UpdateCardDeck();
    void OnClick_SerchMath();
    void SendSerchRoadTrialMath();
    void OnClick_Start();
    void OnClick_SkillMacro();
    void OnClick_SelectLod();

private:
    void EnableStart(bool enabled);
};

ENG_OPERATIONS(NPanelRoadTrialStartDlg, ENG_OP(OnClick_SerchMath), ENG_OP(OnClick_Start),
               ENG_OP(OnClick_SkillMacro), ENG_OP(OnClick_SelectLod))
