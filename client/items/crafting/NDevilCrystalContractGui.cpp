/*
 * Fills a contract panel from a hero and a crystal and passes the player's request on to
 * NDevilCrystalManager. Either setter redraws the panel, so they can be called in any order.
 */
#include "client/items/crafting/NDevilCrystalContractGui.h"

#include "client/battle/screen/NUpdateSkillInfo.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/items/crafting/NDevilCrystalManager.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "engine/gui/GuiLabel.h"

#include <string>

void NDevilCrystalContractGui::SetPlayer(NPlayer* player) {
    m_Player = eng::Ref<NPlayer>(player);
    UpdateDevilCrystalContractGui();
}

void NDevilCrystalContractGui::SetItemInst(std::shared_ptr<NItemInstance> item) {
    m_ItemInst = std::move(item);
    UpdateDevilCrystalContractGui();
}

void NDevilCrystalContractGui::UpdateDevilCrystalContractGui() {
    const std::shared_ptr<const NItemData> row = m_ItemInst ? m_ItemInst->ItemData() : nullptr;
    // Without a crystal or its data row the panel keeps what it showed before; this is also the
    // path taken when the hero is set first.
    if (!row) {
        return;
    }
    if (NUpdateSkillInfo* skill = m_UpdateSkillInfo.Get()) {
        skill->SetPlayer(m_Player.Get());
        skill->SetSkill_Inst(std::make_shared<NSkillInstance>(row->m_SkillData()));
    }
    if (eng::GuiLabel* gold = m_NeedGold.Get()) {
        // For display only: the manager works out its own price from the same grade lookup.
        gold->SetText(NUtil::GetMoneyString(
            std::to_string(NDataManager::GetPriceDevilContract(m_ItemInst->GetItemGrade()))));
    }
}

void NDevilCrystalContractGui::OnClick_DevilCrystalContract() {
    if (NDevilCrystalManager* manager = NDevilCrystalManager::sm_Instance.Get()) {
        // The item must be stored before CheckContract, which reads it from the manager. The
        // manager then shares ownership, so the crystal outlives this panel.
        manager->TryContractItem = m_ItemInst;
        manager->CheckContract();
    }
    // The panel closes whether or not a manager took the request.
    OnClick_Close();
}
