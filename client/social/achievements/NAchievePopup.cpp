/*
 * Registers the live popup in a static reference and leaves the drawing of its rows to
 * NAchieveObjectGui, which fills them through a filter or refreshes those of a claim.
 */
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
    // The school's missions have their own popup, the packages' achievements their shop.
    NAchieveObjectGui::FillRows(m_Grid.Get(), m_Rows, [](const NAchieveInven::AchieveInstance& instance) {
        // The row data is tested first because the kind check dereferences it; an instance without
        // data gets no row.
        return instance.m_Data && instance.State() == NAchieveState::Complete &&
               NAchieveInven::IsOrdinaryKind(instance.m_Data->m_AchieveType);
    });
}

void NAchievePopup::UpdateGui(const std::vector<std::uint32_t>& takes) {
    NAchieveObjectGui::UpdateRows(m_Rows, takes);
}
