/*
 * Shows the selected hero's crystal in a slot, drawn once on Start and again whenever UpdateGui is
 * called by name.
 */
#include "client/items/crafting/NDevilCrystalPresentRootGui.h"

#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemType.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"

void NDevilCrystalPresentRootGui::Awake() {
    NSceneRootGuiBase::Awake();
    sm_Instance = eng::Ref<NDevilCrystalPresentRootGui>(this);
}

void NDevilCrystalPresentRootGui::Start() {
    NSceneRootGuiBase::Start();
    UpdateGui();
}

void NDevilCrystalPresentRootGui::OnDestroy() {
    NSceneRootGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NDevilCrystalPresentRootGui::UpdateGui() {
    // The hero comes from the collection and not from the scene's manager, so this works whichever
    // of the two starts first.
    const auto hero = NCardTroopInven::FindSelectCardInst();
    if (NUpdateItemInfo* slot = m_ItemInfo.Get()) {
        // Null is handed to the slot too, so a missing hero or crystal is not skipped over.
        slot->SetItem_Inst(hero ? hero->GetEquipItem(NItemType::DevilCrystal) : nullptr);
    }
}
