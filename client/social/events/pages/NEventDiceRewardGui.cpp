/*
 * Fills the finish-reward popup with a title and the reward of the row that
 * NEventDiceGui::OnClick_FinishReward passes in.
 */
#include "client/social/events/pages/NEventDiceRewardGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NDiceEventData.h"
#include "client/data/NRewardData.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

// Meant to be called once per popup, since the icon is added under m_ObjGui without removing an
// earlier one. With no reward row, only the title is set.
void NEventDiceRewardGui::UpdateGui(const NDiceEventData& diceEventData) {
    if (eng::GuiLabel* label = m_TxName.Get()) {
        label->SetText(NUtil::Localize("Event_DiceGame"));
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto reward = data ? data->FindRewardData(diceEventData.m_RewardId) : NRowRef<NRewardData>();
    if (!reward) {
        return;
    }
    // Only the item template is given: a hero reward shows nothing here.
    if (eng::SceneObject* icon = NDataManager::CreateRewardGui(&*reward, std::nullopt, m_ItemInfoPrefab)) {
        icon->SetParent(m_ObjGui.Get(), false);
        icon->SetLocalPosition(eng::Vector3(0.0f));
    }
}
