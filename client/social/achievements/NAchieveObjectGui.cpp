#include "client/social/achievements/NAchieveObjectGui.h"

#include "client/app/NUtil.h"
#include "client/data/NAchieveData.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

namespace {

const char* StateText(NAchieveState state) {
    switch (state) {
        case NAchieveState::Complete:
            return "Complete";
        case NAchieveState::Rewarded:
            return "Taken";
        default:
            return "";
    }
}

}  // namespace

void NAchieveObjectGui::SetAchievement(int id) {
    m_Id = id;
    UpdateGui();
}

const NAchieveInven::AchieveInstance* NAchieveObjectGui::Unit() const {
    NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    return inven && m_Id != 0 ? inven->FindAchieveInstances(m_Id) : nullptr;
}

std::uint16_t NAchieveObjectGui::Step() const {
    const NAchieveInven::AchieveInstance* instance = Unit();
    return instance ? instance->Step() : 0;
}

NAchieveState NAchieveObjectGui::State() const {
    const NAchieveInven::AchieveInstance* instance = Unit();
    return instance && instance->m_Data ? instance->State() : NAchieveState::None;
}

void NAchieveObjectGui::UpdateGui() {
    const NAchieveInven::AchieveInstance* instance = Unit();
    if (!instance) {
        return;
    }
    std::shared_ptr<const NAchieveData> row = instance->m_Data;
    if (!row || row->m_AchieveDataIndex != DataKey()) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        row = data ? std::shared_ptr<const NAchieveData>(data->FindAchieveDataMap(DataKey())) : nullptr;
    }
    if (eng::GuiLabel* label = m_TxName.Get()) {
        label->SetText(row ? NUtil::Localize(row->m_NameNs) : std::to_string(m_Id));
    }
    const std::uint16_t step = Step();
    const NAchieveData::DetailStep* detail = row ? row->GetDetail(step) : nullptr;
    const std::uint32_t goal = detail ? detail->m_ConditionCount : 0;
    // A step behind the current one is reached, a later one not begun.
    const std::uint32_t count = step == instance->Step()  ? instance->Count()
                                : step < instance->Step() ? goal
                                                          : 0;
    if (eng::GuiLabel* label = m_TxProgress.Get()) {
        label->SetText(std::to_string(count) + "/" + std::to_string(goal));
    }
    const NAchieveState state = State();
    if (eng::GuiLabel* label = m_TxState.Get()) {
        label->SetText(StateText(state));
    }
    if (eng::SceneObject* take = m_BtnTake.Get()) {
        take->SetActive(state == NAchieveState::Complete);
    }
    if (eng::SceneObject* clear = m_Clear.Get()) {
        clear->SetActive(state == NAchieveState::Rewarded);
    }
}

void NAchieveObjectGui::OnClick_TakeReward() {
    NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* instance = Unit();
    if (inven && instance && State() == NAchieveState::Complete) {
        inven->Request_TakeAchievementReward({instance});
    }
}

NAchieveObjectGui* NAchieveObjectGui::Create(eng::SceneObject& grid, std::size_t row) {
    eng::SceneObject* object = NMessageBoxSlots::AddChild(grid, "Achieve[" + std::to_string(row + 1) + "]",
                                                          0.0f, -50.0f * static_cast<float>(row));
    auto* entry = object->AddComponent<NAchieveObjectGui>();
    BuildRow(*object, *entry);
    return entry;
}

void NAchieveObjectGui::BuildRow(eng::SceneObject& object, NAchieveObjectGui& entry) {
    entry.m_TxName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxName", -300.0f, 0.0f, 260));
    entry.m_TxProgress =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxProgress", -40.0f, 0.0f, 120));
    entry.m_TxState =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxState", 100.0f, 0.0f, 120));
    entry.m_BtnTake =
        eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(object, "Btn_Take", 260.0f, 0.0f, &entry,
                                                                "OnClick_Take", "Label_Achieve_Take")
                                        ->Owner());
}

void NAchieveObjectGui::FillRows(eng::SceneObject* grid, std::vector<NAchieveObjectGui*>& rows,
                                 const std::function<bool(const NAchieveInven::AchieveInstance&)>& listed) {
    const NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    if (!grid || !inven) {
        return;
    }
    std::vector<int> ids;
    for (const auto& [id, instance] : inven->AchieveInstances()) {
        if (listed(instance)) {
            ids.push_back(id);
        }
    }
    while (rows.size() < ids.size()) {
        rows.push_back(Create(*grid, rows.size()));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Owner().SetActive(i < ids.size());
        if (i < ids.size()) {
            rows[i]->SetAchievement(ids[i]);
        }
    }
}

void NAchieveObjectGui::UpdateRows(const std::vector<NAchieveObjectGui*>& rows,
                                   const std::vector<std::uint32_t>& take) {
    for (NAchieveObjectGui* row : rows) {
        if (std::find(take.begin(), take.end(), static_cast<std::uint32_t>(row->AchievementId())) !=
            take.end()) {
            row->UpdateGui();
        }
    }
}
