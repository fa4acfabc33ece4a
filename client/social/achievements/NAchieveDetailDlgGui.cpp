/*
 * Shows one achievement at a chosen step in a dialog that can be open once at a time.
 * RegisterTemplate stores the builder under the path that Open pushes; Awake then records the
 * instance, and Open fills the labels through UpdateGui. The texts come from the achievement's
 * data row, while the count also depends on how the chosen step compares with the record's current
 * one. Nothing here keeps the record, so the dialog does not follow later progress by itself.
 */
#include "client/social/achievements/NAchieveDetailDlgGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NAchieveData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NAchieveDetailDlgGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAchieveDetailDlgGui>(this);
}

void NAchieveDetailDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // The slot is cleared just by the dialog it names, so destroying another instance leaves the
    // registered one in place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NAchieveDetailDlgGui::UpdateGui(const NAchieveInven::AchieveInstance& unit, std::uint16_t step) {
    const NAchieveData* row = unit.m_Data.get();
    const NAchieveData::DetailStep* detail = row ? row->GetDetail(step) : nullptr;
    if (eng::GuiLabel* label = m_TxName.Get()) {
        label->SetText(row ? NUtil::Localize(row->m_NameNs) : "");
    }
    if (eng::GuiLabel* label = m_TxTitle.Get()) {
        label->SetText(row ? row->GetAchieveDetailTitle(step) : "");
    }
    if (eng::GuiLabel* label = m_TxTarget.Get()) {
        label->SetText(row ? row->GetAchieveTarget(step) : "");
    }
    std::uint32_t count = 0;
    // With the record at step 2 and a condition count of 10 on each step, step 1 shows 10 / 10,
    // step 3 shows 0 / 10, and step 2 takes its numbers from GetAchieveProgress. Without a detail
    // row the goal starts at 0.
    std::uint32_t countMax = detail ? detail->m_ConditionCount : 0;
    if (step == unit.Step()) {
        NAchieveData::GetAchieveProgress(&unit, count, countMax);
    } else if (step < unit.Step()) {
        count = countMax;
    }
    if (eng::GuiLabel* label = m_TxProgress.Get()) {
        label->SetText(eng::TextFormat::Format("{0} / {1}", count, countMax));
    }
}

NAchieveDetailDlgGui* NAchieveDetailDlgGui::Open(const NAchieveInven::AchieveInstance& unit,
                                                 std::uint16_t step) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    // An open dialog is not switched to the new achievement: it keeps what it shows and the caller
    // gets null.
    if (sm_Instance || !manager) {
        return nullptr;
    }
    eng::SceneObject* object = manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep);
    NAchieveDetailDlgGui* dialog = object ? object->GetComponent<NAchieveDetailDlgGui>() : nullptr;
    if (dialog) {
        dialog->UpdateGui(unit, step);
    }
    return dialog;
}

void NAchieveDetailDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAchieveDetailDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 700, 420);
        dialog->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 150.0f));
        dialog->m_TxTitle = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTitle", 90.0f));
        dialog->m_TxTarget = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxTarget", 30.0f));
        dialog->m_TxProgress =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxProgress", -30.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -170.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
