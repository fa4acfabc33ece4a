#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"

#include "client/data/NSkillData.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"

#include <string>

namespace {

// The skill step prices end at this level.
constexpr int kMaxDevilSkillLevel = 10;

int SkillLevel(const NItemInstance& crystal) {
    return crystal.GetItemEnhance() < 1 ? 1 : crystal.GetItemEnhance() + 1;
}

}  // namespace

void NSceneDevilCrystalEnhanceRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneDevilCrystalEnhanceRootGui>(this);
}

void NSceneDevilCrystalEnhanceRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneDevilCrystalEnhanceRootGui::ClearMat() {
    m_MatItem.reset();
}

void NSceneDevilCrystalEnhanceRootGui::UpdateResult() {
    if (eng::GuiLabel* label = m_TxResultLevel.Get(); label && m_OwnerItem) {
        label->SetText("Lv " + std::to_string(SkillLevel(*m_OwnerItem)));
    }
}

int NSceneDevilCrystalEnhanceRootGui::GetNeedGold() const {
    return m_OwnerItem ? NSkillData::GetDevilSkillEnhanceGoldCost(SkillLevel(*m_OwnerItem) + 1,
                                                                  m_OwnerItem->GetItemGrade())
                       : 0;
}

void NSceneDevilCrystalEnhanceRootGui::SendDevilEnhance() {
    NSession* session = NSession::Existing();
    if (!session || !m_OwnerItem || !m_MatItem || SkillLevel(*m_OwnerItem) >= kMaxDevilSkillLevel) {
        return;
    }
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, GetNeedGold(), 1)) {
        return;
    }
    session->StartTask(session->Process_ItemDevilEnhance(m_OwnerItem, m_MatItem));
}
