#pragma once

#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"
#include "client/resources/NObjectTemplate.h"

#include <memory>
#include <optional>
#include <vector>

class NCardInstance;
class NPanelRoadTrialRewardDlg;
class NUpdateCardInstInfo;

// The road trial's battle result: the round won or lost, the run's reward so far after a win, the troop
// with what is left of its hit points and mana; fallen heroes leave the troop.
class NPanelRoadTrialRewardGui : public NPanelRewardGui {
    ENG_CLASS(NPanelRoadTrialRewardGui, NPanelRewardGui)
public:
    static constexpr const char* kRoadTrialPath = "bundle/gui/roadTrial/NPanelRoadTrialRewardGui.prefab";

    eng::Ref<NPanelRoadTrialRewardDlg> m_RoadTrialRewardDlg;
    std::optional<NObjectTemplate> m_objIcon;
    std::vector<eng::Ref<eng::SceneObject>> m_wgtIcon;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_UpdateCardInfo;
    eng::Ref<eng::GuiLabel> m_TxRound;
    eng::Ref<eng::GuiLabel> m_TxResult;
    std::shared_ptr<eng::AudioClip> m_WinSound;
    std::shared_ptr<eng::AudioClip> m_LoseSound;

    NPanelRoadTrialRewardGui() { m_WaitNextView = 5.0f; }

    void Set_Result() override;
    void OnClick_RewardNext() override;
    static void ProcTroopCardChange(const std::shared_ptr<NCardInstance>& srcCardInst, TroopType troopType,
                                    NTroopsNo toTroopsNo);
};

ENG_OPERATIONS(NPanelRoadTrialRewardGui)
