#include "client/social/achievements/NAchievePopup.h"

#include "client/data/NAchieveData.h"
#include "client/model/social/NAchieveInven.h"
#include "client/social/achievements/NAchieveObjectGui.h"
#include "engine/core/SceneObject.h"

void NAchievePopup::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAchievePopup>(this);
}

void NAchievePopup::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAchievePopup::UpdateGui() {
    eng::SceneObject* grid = m_Grid.Get();
    const NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    if (!grid || !inven) {
        return;
    }
    std::vector<int> ids;
    for (const auto& [id, instance] : inven->AchieveInstances()) {
        // The school's missions have their own popup, the packages' achievements their shop.
        if (instance.m_Data && instance.State() == NAchieveState::Complete &&
            NAchieveInven::IsOrdinaryKind(instance.m_Data->m_AchieveType)) {
            ids.push_back(id);
        }
    }
    NAchieveObjectGui::FillRows(*grid, m_Rows, ids);
}

void NAchievePopup::UpdateGui(const std::vector<std::uint32_t>& takes) {
    NAchieveObjectGui::UpdateRows(m_Rows, takes);
}
