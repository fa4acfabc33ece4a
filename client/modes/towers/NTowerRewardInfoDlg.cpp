/*
 * Keeps one floor with its stage data and draws them on demand: SetData stores both and raises
 * m_NeedUpdate, then Start or the next Update draws once and lowers it.
 */
#include "client/modes/towers/NTowerRewardInfoDlg.h"

#include "client/base/NUtil.h"
#include "client/data/NStageData.h"
#include "client/modes/towers/NInfiniteRewardBlock.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NTowerRewardInfoDlg::Start() {
    NGuiBase::Start();
    UpdateGui(false);
}

void NTowerRewardInfoDlg::Update() {
    NGuiBase::Update();
    UpdateGui(false);
}

void NTowerRewardInfoDlg::SetData(int floor, std::shared_ptr<const NStageData> stageData) {
    m_Floor = floor;
    m_StageData = std::move(stageData);
    m_NeedUpdate = true;
}

void NTowerRewardInfoDlg::UpdateGui(bool bForce) {
    if (!bForce && !m_NeedUpdate) {
        return;
    }
    m_NeedUpdate = false;
    if (eng::GuiLabel* caption = m_Caption.Get()) {
        caption->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Infi_Floor"), m_Floor + 1));
    }
    if (NInfiniteRewardBlock* reward = m_Reward.Get()) {
        // The second argument is the cleared flag, so the reward appears as not cleared even for a
        // floor already passed.
        reward->SetStageData(m_StageData, false);
    }
}
