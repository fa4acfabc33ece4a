#include "client/items/crafting/NSceneItemEnhanceRootGui.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NSceneItemEnhanceRootGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemEnhanceRootGui>(this);
}

void NSceneItemEnhanceRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::shared_ptr<NItemInstance> NSceneItemEnhanceRootGui::TargetItem() {
    const NSession* session = NSession::Existing();
    if (!session) {
        return nullptr;
    }
    const std::string_view guid = session->m_SelectItemGuid;
    if (std::shared_ptr<NItemInstance> held = NItemInven::Instance().FindItemInst(guid)) {
        return held;
    }
    return NCardTroopInven::FindItemInst(guid);
}

bool NSceneItemEnhanceRootGui::IsContainItem(const NUpdateItemInfo* itemInfo) const {
    const NSession* session = NSession::Existing();
    if (!session || !itemInfo || !itemInfo->Item_Inst()) {
        return false;
    }
    const std::string& guid = itemInfo->Item_Inst()->ItemGuid();
    return std::any_of(session->m_SelectItemInstList.begin(), session->m_SelectItemInstList.end(),
                       [&guid](const auto& material) { return material && material->ItemGuid() == guid; });
}

bool NSceneItemEnhanceRootGui::AddItemInfo(const NUpdateItemInfo* itemInfo) {
    NSession* session = NSession::Existing();
    if (!session || !itemInfo || !itemInfo->Item_Inst() || m_EnhanceProcess) {
        return false;
    }
    const std::shared_ptr<NItemInstance> target = TargetItem();
    if (!target || target->ItemGuid() == itemInfo->Item_Inst()->ItemGuid() ||
        target->GetItemEnhance() >= NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_LEVEL) {
        return false;
    }
    if (session->m_SelectItemInstList.size() >=
        NConstantsCS::ItemEnhanceDefine::MAX_ITEM_ENHANCE_METERIAL_CNT) {
        return false;
    }
    if (!IsContainItem(itemInfo)) {
        session->m_SelectItemInstList.push_back(itemInfo->Item_Inst());
    }
    RefreshGui();
    return true;
}

void NSceneItemEnhanceRootGui::RemoveItemInfo(const NUpdateItemInfo* itemInfo) {
    NSession* session = NSession::Existing();
    if (!session || !itemInfo || !itemInfo->Item_Inst()) {
        return;
    }
    const std::string& guid = itemInfo->Item_Inst()->ItemGuid();
    std::erase_if(session->m_SelectItemInstList,
                  [&guid](const auto& material) { return !material || material->ItemGuid() == guid; });
    RefreshGui();
}

void NSceneItemEnhanceRootGui::RefreshGui() {
    ++m_RefreshCount;
}

void NSceneItemEnhanceRootGui::OnStart_Direct() {
    ++m_DirectCount;
    if (NSession* session = NSession::Existing()) {
        session->m_SelectItemInstList.clear();
    }
    m_EnhanceProcess = false;
    RefreshGui();
}

int NSceneItemEnhanceRootGui::GetNeedGold() const {
    const NSession* session = NSession::Existing();
    const std::shared_ptr<NItemInstance> target = TargetItem();
    return session ? NDataManager::GetPriceItemEnhanceGold(target.get(), session->m_SelectItemInstList) : 0;
}
