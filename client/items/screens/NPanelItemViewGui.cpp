#include "client/items/screens/NPanelItemViewGui.h"

#include "client/app/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/items/screens/NHeroDetailItemFrameGui.h"
#include "client/items/screens/NPanelEquipSelectGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace {

void Refuse(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, {});
}

}  // namespace

void NPanelItemViewGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelItemViewGui>(this);
}

void NPanelItemViewGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelItemViewGui::UpdateGuiByTroopsInfo() {
    NCardTroopInven::Request_TroopsDetailInfo(TroopType::Troop_Base);
    ReflashPanelItemView();
}

void NPanelItemViewGui::ReflashPanelItemView() {
    NTroopsNo no = NTroopsNo::TroopsNo_None;
    const NTroopDic::CardList heroes = NCardTroopInven::GetTroop(TroopType::Troop_Base, no);
    std::size_t next = 0;
    for (const eng::Ref<NHeroDetailItemFrameGui>& ref : m_HeroFrames) {
        NHeroDetailItemFrameGui* frame = ref.Get();
        if (!frame) {
            continue;
        }
        frame->m_CardInst = next < heroes.size() ? heroes[next] : nullptr;
        ++next;
        frame->UpdateGui();
    }
}

eng::Task NPanelItemViewGui::ReflashPanelItemViewCo() {
    co_await eng::NextFrame();
    ReflashPanelItemView();
}

void NPanelItemViewGui::ClearPanelEquipSelectGuiList() {
    for (const eng::Ref<NPanelEquipSelectGui>& ref : m_EquipSelectList) {
        if (NPanelEquipSelectGui* picker = ref.Get()) {
            eng::World::Destroy(&picker->Owner());
        }
    }
    m_EquipSelectList.clear();
}

bool NPanelItemViewGui::TryItemEquip(const std::shared_ptr<NItemInstance>& item) {
    ClearPanelEquipSelectGuiList();
    if (!item) {
        return false;
    }
    const bool charm = item->GetItemGroup() == NItemGroup::Charm;
    for (const eng::Ref<NHeroDetailItemFrameGui>& ref : m_HeroFrames) {
        NHeroDetailItemFrameGui* frame = ref.Get();
        const std::shared_ptr<NCardInstance> hero = frame ? frame->m_CardInst : nullptr;
        if (!hero) {
            continue;
        }
        const bool fits = charm ? static_cast<bool>(hero->GetEquipItem(item->GetItemType()))
                                : hero->EquipItemPermission(item.get());
        if (!fits) {
            continue;
        }
        auto* picker =
            eng::SceneObject::Create("EquipSelect", &frame->Owner())->AddComponent<NPanelEquipSelectGui>();
        picker->m_CardInst = hero;
        picker->m_ItemInst = item;
        picker->m_ItemLock = (item->GetItemType() == NItemType::Ring && !hero->IsRingUnLock()) ||
                             (item->GetItemType() == NItemType::Necklace && !hero->IsNecklaceUnLock());
        m_EquipSelectList.emplace_back(picker);
    }
    if (m_EquipSelectList.empty()) {
        Refuse(charm ? "Message_Charm_EquipErr" : "Message_Item_EquipErr");
        return false;
    }
    return true;
}

bool NPanelItemViewGui::OpenHeroSelected() {
    bool any = false;
    for (const eng::Ref<NHeroDetailItemFrameGui>& ref : m_HeroFrames) {
        NHeroDetailItemFrameGui* frame = ref.Get();
        if (frame && frame->m_CardInst) {
            frame->SetHeroSelect(true);
            any = true;
        }
    }
    if (!any) {
        Refuse("Message_Devil_ContractErr");
    }
    return any;
}
