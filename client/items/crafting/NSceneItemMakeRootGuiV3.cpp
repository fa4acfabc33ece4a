#include "client/items/crafting/NSceneItemMakeRootGuiV3.h"

#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NSceneItemMakeRootGuiV3::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSceneItemMakeRootGuiV3>(this);
}

void NSceneItemMakeRootGuiV3::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneItemMakeRootGuiV3::ClearNetUserMat() {
    m_NetUseMaterials.clear();
}

void NSceneItemMakeRootGuiV3::UpdatePossibleCombineCategory() {
    m_PossibleCategories.clear();
    for (const NItemInven::NItemCombineNotify& entry : NItemInven::Instance().ItemCombinePossibleList) {
        if (entry.m_ItemCombine) {
            m_PossibleCategories.insert(entry.m_ItemCombine->m_TabGroup);
        }
    }
}

void NSceneItemMakeRootGuiV3::UpdateCombineDataSort(bool /*refresh*/) {
    NItemInven& items = NItemInven::Instance();
    if (items.Dirty) {
        items.UpdateItemInven();
        return;
    }
    m_CombineDataList.clear();
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        for (const auto& [index, recipe] : data->DATA_ITEMCOMBINE_MAP()) {
            if (recipe && recipe->m_Activity) {
                m_CombineDataList.push_back(recipe);
            }
        }
    }
    // Equal sort indexes keep the table's order, so the list reads the same every time.
    std::stable_sort(m_CombineDataList.begin(), m_CombineDataList.end(),
                     [](const auto& a, const auto& b) { return a->m_SortIndex < b->m_SortIndex; });
    const bool listed = std::find(m_CombineDataList.begin(), m_CombineDataList.end(),
                                  items.m_SelectCombineData) != m_CombineDataList.end();
    if (!listed) {
        items.SelectCombineData(m_CombineDataList.empty() ? nullptr : m_CombineDataList.front());
    }
}

void NSceneItemMakeRootGuiV3::RefreshLastCombineData() {
    NItemInven& items = NItemInven::Instance();
    items.SelectCombineData(items.m_SelectCombineData);
    m_NetUseMaterials = items.m_SelectCombineMaterial;
}

void NSceneItemMakeRootGuiV3::OnStart_Direct(const std::vector<NetRewardData>& rewards) {
    m_DirectRewards = rewards;
}

void NSceneItemMakeRootGuiV3::SendItemCombine() {
    const NItemInven& items = NItemInven::Instance();
    const std::shared_ptr<const NItemCombineData>& recipe = items.m_SelectCombineData;
    if (!SendDirty || !recipe || m_NetUseMaterials.empty()) {
        return;
    }
    if (!NUserInstance::CheckWealthBalance(WealthType::Gold, recipe->GetGoldCost(items.SelectCombineCnt),
                                           1)) {
        return;
    }
    NSession* session = NSession::Existing();
    if (!session || items.SelectCombineCnt < 1 || recipe->m_ItemCombineIndex < 0) {
        return;
    }
    SendDirty = false;
    session->StartTask(session->Process_ItemCombine2(static_cast<std::uint32_t>(items.SelectCombineCnt),
                                                     static_cast<std::uint32_t>(recipe->m_ItemCombineIndex),
                                                     m_NetUseMaterials));
}
