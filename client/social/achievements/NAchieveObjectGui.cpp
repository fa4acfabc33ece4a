/*
 * Draws achievement rows from the store and sends their clicks on as reward requests or screen
 * changes. A row keeps just an achievement id and looks the record up again for each redraw or
 * click, so it holds no pointer into the store. UpdateGui reads the step, data key and state
 * through virtual methods, which lets a derived widget draw another step with the same code. The
 * static builders create the parts and bind them to the row; FillRows and UpdateRows then serve
 * lists of such rows.
 */
#include "client/social/achievements/NAchieveObjectGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NAchieveData.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/social/NAchieveInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/social/events/NEventPage.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// The row drawn: the record's own unless the key names another achievement.
std::shared_ptr<const NAchieveData> DrawnAchieveRow(const NAchieveInven::AchieveInstance* instance, int key) {
    // A record of achievement 12 drawn with key 12 uses its own data row, while key 30 goes to the
    // data manager. The result is null when there is no manager or it has no such row.
    if (instance && instance->m_Data && instance->m_Data->m_AchieveDataIndex == key) {
        return instance->m_Data;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NAchieveData>(data->FindAchieveDataMap(key)) : nullptr;
}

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
    // The redraw runs even if the id is unchanged, which FillRows relies on to refresh rows that
    // keep their achievement.
    m_Id = id;
    UpdateGui();
}

const NAchieveInven::AchieveInstance* NAchieveObjectGui::Unit() const {
    NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    // Id 0 stands for a row that has not been given an achievement yet, so the store is not asked.
    return inven && m_Id != 0 ? inven->FindAchieveInstances(m_Id) : nullptr;
}

std::uint16_t NAchieveObjectGui::Step() const {
    const NAchieveInven::AchieveInstance* instance = Unit();
    return instance ? instance->Step() : 0;
}

NAchieveState NAchieveObjectGui::State() const {
    const NAchieveInven::AchieveInstance* instance = Unit();
    // A record without its data row counts as None, which keeps the take button hidden and blocks
    // the claim.
    return instance && instance->m_Data ? instance->State() : NAchieveState::None;
}

NAchieveState NAchieveObjectGui::StateAtStep(std::uint16_t step) const {
    const NAchieveInven::AchieveInstance* unit = Unit();
    if (unit && unit->Step() > step) {
        return NAchieveState::Rewarded;
    }
    if (unit && unit->Step() < step) {
        return NAchieveState::None;
    }
    // The qualified call skips the virtual dispatch, so an override of State can call StateAtStep
    // without calling itself again. A missing record also ends here and yields None.
    return NAchieveObjectGui::State();
}

NSceneStage NAchieveObjectGui::ShortCutStage() const {
    // The shared row is held in a local because the detail passed on below is a raw pointer
    // obtained from it.
    std::shared_ptr<const NAchieveData> row = DrawnAchieveRow(Unit(), DataKey());
    return NAchieveData::GetShortCutSceneType(row ? row->GetDetail(Step()) : nullptr);
}

void NAchieveObjectGui::OnClick_ShortCut() {
    const NSceneStage stage = ShortCutStage();
    NSession* session = NSession::Existing();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (stage != NSceneStage::SceneStage_None && session && manager) {
        // The session must be given the stage first: LoadToSceneStage takes no argument that would
        // name it.
        session->SetToSceneStage(stage);
        manager->LoadToSceneStage();
    }
}

void NAchieveObjectGui::UpdateGui() {
    const NAchieveInven::AchieveInstance* instance = Unit();
    // Without a record the row keeps what it last showed, texts and buttons included.
    if (!instance) {
        return;
    }
    // Held until the end of the redraw, since the detail and reward used below are raw pointers
    // reached through this row.
    std::shared_ptr<const NAchieveData> row = DrawnAchieveRow(instance, DataKey());
    if (eng::GuiLabel* label = m_TxName.Get()) {
        // A record without a data row is named by its id, so achievement 1204 reads "1204".
        label->SetText(row ? NUtil::Localize(row->m_NameNs) : std::to_string(m_Id));
    }
    const std::uint16_t step = Step();
    const NAchieveData::DetailStep* detail = row ? row->GetDetail(step) : nullptr;
    if (eng::GuiLabel* label = m_TxTitle.Get()) {
        label->SetText(row ? row->GetAchieveDetailTitle(step) : "");
    }
    if (eng::GuiLabel* label = m_TxTarget.Get()) {
        label->SetText(row ? row->GetAchieveTarget(step) : "");
    }
    if (eng::GuiLabel* label = m_TxDesc.Get()) {
        label->SetText(row ? row->GetAchieveDesc(step) : "");
    }
    const std::uint32_t goal = detail ? detail->m_ConditionCount : 0;
    // A step behind the current one is reached, a later one not begun.
    const std::uint32_t count = step == instance->Step()  ? instance->Count()
                                : step < instance->Step() ? goal
                                                          : 0;
    if (eng::GuiLabel* label = m_TxProgress.Get()) {
        label->SetText(eng::TextFormat::Format("{0} / {1}", count, goal));
    }
    if (eng::GuiProgressBar* bar = m_ProgressBar.Get()) {
        // A goal of 0 would divide by zero, so the bar is empty then. A count of 13 for a goal of
        // 10 is cut to a full bar, while the label above still reads 13 / 10.
        bar->SetValue(goal == 0 ? 0.0f
                                : static_cast<float>(std::min(count, goal)) / static_cast<float>(goal));
    }
    const NRewardData* reward = detail ? detail->m_RewardData.get() : nullptr;
    if (reward) {
        NEventInven::UpdateReward(m_RewardCard.Get(), m_RewardItem.Get(), reward);
    } else {
        // A step without a reward row shows no reward (not the last step's).
        for (eng::Component* slot : {static_cast<eng::Component*>(m_RewardItem.Get()),
                                     static_cast<eng::Component*>(m_RewardCard.Get())}) {
            if (slot) {
                slot->Owner().SetActive(false);
            }
        }
    }
    // This is the state of the step drawn, not necessarily of the record. It decides between three
    // parts that exclude one another: take for Complete, the cleared mark for Rewarded and the
    // shortcut for None.
    const NAchieveState state = State();
    if (eng::GuiLabel* label = m_TxState.Get()) {
        label->SetText(StateText(state));
    }
    if (eng::SceneObject* take = m_RewardTake.Get()) {
        take->SetActive(state == NAchieveState::Complete);
    }
    if (eng::SceneObject* clear = m_Clear.Get()) {
        clear->SetActive(state == NAchieveState::Rewarded);
    }
    if (eng::GuiButton* shortcut = m_Shortcut.Get()) {
        // A step that leads to no screen hides its shortcut even while it runs, matching the check
        // in OnClick_ShortCut.
        shortcut->Owner().SetActive(state == NAchieveState::None &&
                                    NAchieveData::GetShortCutSceneType(detail) !=
                                        NSceneStage::SceneStage_None);
    }
}

void NAchieveObjectGui::OnClick_TakeReward() {
    NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* instance = Unit();
    // The state is read again at the click, as the store may have changed since the button was
    // drawn. Going by the virtual State also means that a widget drawing a step behind or ahead of
    // the current one can refuse the claim.
    if (inven && instance && State() == NAchieveState::Complete) {
        inven->Request_TakeAchievementReward({instance});
    }
}

NAchieveObjectGui* NAchieveObjectGui::Create(eng::SceneObject& grid, std::size_t row) {
    // Names count from 1 and positions from 0: row 0 is Achieve[1] at height 0 and row 3 is
    // Achieve[4] at -150. The new row has no achievement until SetAchievement is called on it.
    eng::SceneObject* object = NMessageBoxSlots::AddChild(grid, "Achieve[" + std::to_string(row + 1) + "]",
                                                          0.0f, -50.0f * static_cast<float>(row));
    auto* entry = object->AddComponent<NAchieveObjectGui>();
    // BuildRow leaves the progress bar and the cleared mark unset, and the redraw skips them for
    // these rows.
    BuildRow(*object, *entry);
    // Where the take button stands: a running step shows the way to its screen, a completed one its take.
    entry->m_Shortcut = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        *object, "Btn_ShortCut", 260.0f, 0.0f, entry, "OnClick_ShortCut", "Label_Achieve_ShortCut"));
    return entry;
}

void NAchieveObjectGui::BuildRow(eng::SceneObject& object, NAchieveObjectGui& entry) {
    entry.m_TxName =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxName", -300.0f, 0.0f, 260));
    entry.m_TxTitle =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxTitle", -300.0f, -16.0f, 260));
    entry.m_TxTarget =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxTarget", -40.0f, -16.0f, 260));
    entry.m_TxDesc =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxDesc", 220.0f, -16.0f, 260));
    entry.m_TxProgress =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxProgress", -40.0f, 0.0f, 120));
    entry.m_TxState =
        eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(object, "TxState", 100.0f, 0.0f, 120));
    // The click is bound to OnClick_Take because that is the name in the operations list. The
    // reference is to the button's owner object, so the redraw hides the button as a whole.
    entry.m_RewardTake =
        eng::Ref<eng::SceneObject>(&NMessageBoxSlots::AddButton(object, "Btn_Take", 260.0f, 0.0f, &entry,
                                                                "OnClick_Take", "Label_Achieve_Take")
                                        ->Owner());
}

void NAchieveObjectGui::BuildDetail(eng::SceneObject& object, NAchieveObjectGui& entry) {
    // Here the shortcut stands 40 below the take button, not in its place as in Create.
    entry.m_Shortcut = eng::Ref<eng::GuiButton>(NMessageBoxSlots::AddButton(
        object, "Btn_ShortCut", 260.0f, -40.0f, &entry, "OnClick_ShortCut", "Label_Achieve_ShortCut"));
    eng::SceneObject* bar = NMessageBoxSlots::AddChild(object, "ProgressBar", -40.0f, -30.0f);
    entry.m_ProgressBar = eng::Ref<eng::GuiProgressBar>(bar->AddComponent<eng::GuiProgressBar>());
    NEventPage::AddRewardSlots(object, 400.0f, entry.m_RewardItem, entry.m_RewardCard);
}

void NAchieveObjectGui::FillRows(eng::SceneObject* grid, std::vector<NAchieveObjectGui*>& rows,
                                 const std::function<bool(const NAchieveInven::AchieveInstance&)>& listed) {
    const NAchieveInven* inven = NAchieveInven::sm_Instance.Get();
    if (!grid || !inven) {
        return;
    }
    // The ids are collected before any row is touched, so no redraw runs while the store's records
    // are being walked.
    std::vector<int> ids;
    for (const auto& [id, instance] : inven->AchieveInstances()) {
        if (listed(instance)) {
            ids.push_back(id);
        }
    }
    // The pool grows and never shrinks. With five rows, seven ids add two more, while three ids
    // reuse the first three and hide the other two.
    while (rows.size() < ids.size()) {
        rows.push_back(Create(*grid, rows.size()));
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Activating a row may already redraw it with its old id; SetAchievement directly
        // afterwards replaces that with the new one. Hidden rows keep their old id.
        rows[i]->Owner().SetActive(i < ids.size());
        if (i < ids.size()) {
            rows[i]->SetAchievement(ids[i]);
        }
    }
}

void NAchieveObjectGui::UpdateRows(const std::vector<NAchieveObjectGui*>& rows,
                                   const std::vector<std::uint32_t>& take) {
    for (NAchieveObjectGui* row : rows) {
        // The id is cast because the list holds unsigned values. Ids in the list that no row
        // carries are passed over, so a newly gained achievement needs FillRows to appear.
        if (std::find(take.begin(), take.end(), static_cast<std::uint32_t>(row->AchievementId())) !=
            take.end()) {
            row->UpdateGui();
        }
    }
}
