/*
 * Gathers decomposition rewards batch by batch into one list and draws that list as item slots in
 * a dialog's grid. Push puts the dialog on the manager's stack, and addReward merges each batch
 * into m_Rewards before RedrawSlots rebuilds the view from the whole list. The registered template
 * supplies the grid and the slot template that the redraw depends on. Its close button goes
 * through a check that holds the dialog open while the decomposition panel is sending.
 */
#include "client/items/screens/NItemDecompositionReusltGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>

void NItemDecompositionReusltGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NItemDecompositionReusltGui>(this);
}

void NItemDecompositionReusltGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer dialog may have taken the reference in its own Awake; the older one must then leave
    // it alone when it goes.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NItemDecompositionReusltGui* NItemDecompositionReusltGui::Push() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object = manager ? manager->PushDialog(NConstants::NItemDecompositionResultDlg_Path,
                                                             GameLoad::CachingType::Mortality_LoadStep)
                                       : nullptr;
    return object ? object->GetComponent<NItemDecompositionReusltGui>() : nullptr;
}

void NItemDecompositionReusltGui::addReward(const std::vector<NetRewardData>& rewards) {
    std::vector<NetRewardData> all = m_Rewards;
    all.insert(all.end(), rewards.begin(), rewards.end());
    // Old and new rewards go in as one list, so a kind present in both can be merged. If
    // BringTogether gives no value the list becomes empty, and the redraw then shows no rewards.
    m_Rewards = NUtil::BringTogether(&all).value_or(std::vector<NetRewardData>{});
    RedrawSlots();
}

void NItemDecompositionReusltGui::OnClick_CloseDecompos() {
    const NItemDecompositionGui* panel = NItemDecompositionGui::sm_Instance.Get();
    if (panel && panel->IsSending()) {
        return;
    }
    OnClick_Close();
}

void NItemDecompositionReusltGui::RedrawSlots() {
    eng::SceneObject* grid = m_grid.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!grid || !data) {
        return;
    }
    // Slots are reused between draws: they are hidden first and taken back one by one. After a
    // draw of five rewards, a draw of three leaves two slots hidden.
    NGuiBase::UnActiveChild(grid);
    for (const NetRewardData& reward : m_Rewards) {
        // A reward whose index has no item row is passed over before a slot is taken, so it leaves
        // no gap in the grid.
        const auto row = data->FindItemData(reward.RewardIndex);
        if (!row) {
            continue;
        }
        eng::SceneObject* object = NGuiBase::GetUnActiveChild(grid);
        if (!object && m_objReward) {
            object = NGuiBase::AddChild(grid, *m_objReward, false);
            if (object && !object->GetComponent<NUpdateItemInfo>()) {
                // Destroyed at once, not later, so that the next reward's search for an inactive
                // child cannot pick up this unusable copy.
                eng::World::DestroyImmediate(object);
                continue;
            }
        } else if (!object) {
            object = eng::SceneObject::Create("RewardSlot", grid);
            object->AddComponent<NUpdateItemInfo>();
        }
        if (!object) {
            continue;
        }
        // Activating the slot also takes it out of the inactive ones; otherwise the next reward
        // would get the same slot and overwrite it.
        object->SetActive(true);
        if (auto* slot = object->GetComponent<NUpdateItemInfo>()) {
            slot->SetItem_Data(row);
            // The count is an unsigned 32-bit value and the slot takes an int: 3000000000 is shown
            // as 2147483647 instead of turning negative.
            slot->SetItemCount(static_cast<int>(std::min<std::uint32_t>(reward.RewardCount, INT32_MAX)));
        }
    }
}

void NItemDecompositionReusltGui::RegisterTemplate() {
    NObjectTemplate::Register(NConstants::NItemDecompositionResultDlg_Path, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NItemDecompositionReusltGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        dialog->m_grid = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("RewardGrid", &root));
        // The lookup runs when a dialog is built. If no slot template is found, m_objReward stays
        // empty and RedrawSlots makes bare slots instead.
        dialog->m_objReward = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -190.0f, dialog, "OnClick_CloseDecompos",
                                    "Tag_Confirm");
    });
}
