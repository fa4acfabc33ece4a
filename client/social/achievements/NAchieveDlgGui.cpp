#include "client/social/achievements/NAchieveDlgGui.h"

#include "client/data/NAchieveData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "client/resources/NObjectTemplate.h"
#include "client/social/achievements/NAchieveObjectGui.h"
#include "engine/core/SceneObject.h"

namespace {

bool Listed(const NAchieveInven::AchieveInstance& instance) {
    return instance.m_Data && NAchieveInven::IsOrdinaryKind(instance.m_Data->m_AchieveType);
}

}  // namespace

void NAchieveDlgGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAchieveDlgGui>(this);
}

void NAchieveDlgGui::Start() {
    NGuiBase::Start();
    UpdateGui();
    // A list that is stale or of an earlier server day is asked for again; its answer redraws the rows.
    if (NAchieveInven* inven = NAchieveInven::sm_Instance.Get()) {
        inven->Request_AchieveList(false);
    }
}

void NAchieveDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAchieveDlgGui::UpdateGui() {
    NAchieveObjectGui::FillRows(m_Grid.Get(), m_Rows, Listed);
}

void NAchieveDlgGui::UpdateGui(const std::vector<std::uint32_t>& take) {
    NAchieveObjectGui::UpdateRows(m_Rows, take);
}

void NAchieveDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAchieveDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 900, 600);
        dialog->m_Grid =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "AchieveGrid", 0.0f, 220.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -260.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
