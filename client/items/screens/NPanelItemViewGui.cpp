#include "client/items/screens/NPanelItemViewGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NItemGroup.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>
#include <string>

namespace {

void Refuse(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, {});
}

}  // namespace

void NPanelItemViewGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemViewGui>(this);
    m_PanelEquipSelectGuiList.clear();
}

void NPanelItemViewGui::Start() {
    NGuiBase::Start();
    m_RestoreTroopNo = NCardTroopInven::SelectedTroopsNo();
    const auto position = static_cast<std::size_t>(std::max(m_RestoreTroopNo - 1, 0));
    if (position < m_Toggles.size()) {
        if (eng::GuiToggle* toggle = m_Toggles[position].Get(); toggle && !toggle->Value()) {
            toggle->Set(true);
        }
    }
}

void NPanelItemViewGui::OnDestroy() {
    // The troop chosen here stays chosen for the other screens, but the lobby gets back its own.
    const NSession* session = NSession::sm_Session();
    if (session && session->CurrentStage() == NSceneStage::SceneStage_Item &&
        session->ToSceneStage() == NSceneStage::SceneStage_Lobby) {
        NCardTroopInven::SetSelectedTroopsNo(m_RestoreTroopNo);
    }
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelItemViewGui::OnChange_Troop(int TroopNo) {
    const auto position = static_cast<std::size_t>(std::max(TroopNo - 1, 0));
    const eng::GuiToggle* toggle = position < m_Toggles.size() ? m_Toggles[position].Get() : nullptr;
    if (!toggle || !toggle->Value()) {
        return;
    }
    const int troop = std::max(TroopNo, 1);
    if (troop > kTroopCount) {
        eng::Log::Info("OnChange_Troop::troopIdxs(" + std::to_string(troop) + ") over limit.");
        return;
    }
    NCardTroopInven::SetSelectedTroopsNo(troop);
    if (NCardTroopInven::Request_TroopsInfo(TroopType::Troop_Base)) {
        // The troop's reply shows it.
        return;
    }
    UpdateGuiByTroopsInfo();
}

void NPanelItemViewGui::UpdateGuiByTroopsInfo() {
    NCardTroopInven::Request_TroopsDetailInfo(TroopType::Troop_Base);
    UpdatePanelItemView(static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()));
}

void NPanelItemViewGui::UpdatePanelItemView(NTroopsNo troopsNo) {
    ClearPanelEquipSelectGuiList();
    for (const eng::Ref<NItemInvenGui>& ref : m_ItemInvens) {
        if (NItemInvenGui* panel = ref.Get()) {
            panel->SetCardInst(nullptr);
            panel->ReflashItemInven();
            panel->ReflashHeroInfo();
        }
    }
    const NTroopDic::CardList heroes =
        NCardTroopInven::TroopDic().GetDeckCardList(TroopType::Troop_Base, troopsNo);
    for (const std::shared_ptr<NCardInstance>& hero : heroes) {
        if (!hero) {
            continue;
        }
        const int slot = hero->GetDeckSlotPos(TroopType::Troop_Base, troopsNo);
        if (slot < 1 || static_cast<std::size_t>(slot) > m_ItemInvens.size()) {
            continue;
        }
        if (NItemInvenGui* panel = m_ItemInvens[static_cast<std::size_t>(slot - 1)].Get()) {
            panel->SetCardInst(hero);
            panel->ReflashItemInven();
            panel->ReflashHeroInfo();
        }
    }
}

void NPanelItemViewGui::ReflashPanelItemView() {
    for (const eng::Ref<NItemInvenGui>& ref : m_ItemInvens) {
        if (NItemInvenGui* panel = ref.Get()) {
            panel->ReflashItemInven();
        }
    }
}

eng::Task NPanelItemViewGui::ReflashPanelItemViewCo() {
    ReflashPanelItemView();
    co_await eng::NextFrame();
}

void NPanelItemViewGui::ClearPanelEquipSelectGuiList() {
    for (const eng::Ref<NPanelEquipSelectGui>& ref : m_PanelEquipSelectGuiList) {
        if (NPanelEquipSelectGui* row = ref.Get()) {
            eng::World::Destroy(&row->Owner());
        }
    }
    m_PanelEquipSelectGuiList.clear();
}

bool NPanelItemViewGui::TryItemEquip(const std::shared_ptr<NItemInstance>& item) {
    ClearPanelEquipSelectGuiList();
    if (!item) {
        return false;
    }
    const bool charm = item->GetItemGroup() == NItemGroup::Charm;
    bool any = false;
    for (const eng::Ref<NItemInvenGui>& ref : m_ItemInvens) {
        NItemInvenGui* panel = ref.Get();
        const std::shared_ptr<NCardInstance> hero = panel ? panel->CardInst() : nullptr;
        if (!hero || !hero->EquipItemPermission(item.get()) ||
            (charm && !panel->FindItemInfoByItemType(item->GetItemType()))) {
            continue;
        }
        // A hero may take the item even when its type has no slot row to show.
        any = true;
        if (NPanelEquipSelectGui* row = panel->AddPanelEquipSelectGui(item)) {
            row->InitInfo(hero, item, 0);
            m_PanelEquipSelectGuiList.emplace_back(row);
        }
    }
    if (!any) {
        Refuse(charm ? "Message_Charm_EquipErr" : "Message_Item_EquipErr");
    }
    return any;
}

bool NPanelItemViewGui::OpenHeroSelected() {
    bool any = false;
    for (const eng::Ref<NItemInvenGui>& ref : m_ItemInvens) {
        NItemInvenGui* panel = ref.Get();
        if (panel && panel->CardInst()) {
            panel->HeroSelected(true);
            any = true;
        }
    }
    if (!any) {
        Refuse("Message_Devil_ContractErr");
    }
    return any;
}

void NPanelItemViewGui::CloseHeroSelected() {
    for (const eng::Ref<NItemInvenGui>& ref : m_ItemInvens) {
        if (NItemInvenGui* panel = ref.Get()) {
            panel->HeroSelected(false);
        }
    }
}
