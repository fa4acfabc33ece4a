#include "client/social/achievements/NAdventureSchoolDlgGui.h"

#include "client/model/social/NAchieveInven.h"
#include "client/social/achievements/NAchieveObjectGui.h"

void NAdventureSchoolDlgGui::Awake() {
    sm_Instance = eng::Ref<NAdventureSchoolDlgGui>(this);
}

void NAdventureSchoolDlgGui::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NAdventureSchoolDlgGui::UpdateGuiByAchieveList() {
    NAchieveObjectGui::FillRows(m_Grid.Get(), m_Rows, [](const NAchieveInven::AchieveInstance& instance) {
        return instance.AchieveType() == NAchieveType::School;
    });
}

void NAdventureSchoolDlgGui::UpdateGui(const std::vector<std::uint32_t>& take) {
    NAchieveObjectGui::UpdateRows(m_Rows, take);
}
