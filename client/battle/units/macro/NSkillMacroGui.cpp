/*
 * Draws one macro slot from its own copy of the record and turns clicks into edits of that copy.
 * InitSkillMacroGui clears both markers, stores the record and then draws either the skill or an
 * empty slot. OnClick_Skill does not redraw the slot itself; it hands the slot to the macro
 * dialog. SetMacroMode decides what such a click means.
 */
#include "client/battle/units/macro/NSkillMacroGui.h"

#include "client/battle/units/macro/NPanelSkillMacroDlg.h"
#include "client/battle/units/macro/NPanelSkillMacroTimeDlg.h"
#include "client/data/NConstants.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

void ShowMacroPart(eng::SceneObject* object, bool show) {
    if (object != nullptr) {
        object->SetActive(show);
    }
}

}  // namespace

void NSkillMacroGui::InitSkillMacroGui(int skillOrder, const NetSkillMacroInfo* skillMacroInfo) {
    ShowMacroPart(m_SelectObj.Get(), false);
    ShowMacroPart(m_SetObj.Get(), false);
    if (skillMacroInfo != nullptr) {
        m_SkillMacroInfo = NetSkillMacroInfo(*skillMacroInfo);
    } else {
        m_SkillMacroInfo = NetSkillMacroInfo();
        // An empty slot still knows its order, cut to eight bits: an order of 256 would come out
        // as 0.
        m_SkillMacroInfo.macro_order = static_cast<std::uint8_t>(skillOrder);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    NRowRef<NSkillData> skill;
    // An absent record, an absent data manager and an index without a row all leave skill null and
    // end in the empty drawing below.
    if (skillMacroInfo != nullptr && data != nullptr) {
        skill = data->FindSkillData(m_SkillMacroInfo.skill_index);
    }
    eng::GuiSprite* icon = m_SpSkill.Get();
    if (!skill) {
        ShowMacroPart(icon != nullptr ? &icon->Owner() : nullptr, false);
        ShowMacroPart(m_WaitTimeObj.Get(), false);
        NMessageBoxSlots::WriteLabel(m_TxSkillName, "");
        return;
    }
    if (icon != nullptr) {
        icon->Owner().SetActive(true);
        if (const auto atlas = skill->GetSkillAtlas()) {
            icon->SetAtlasName(atlas->path);
        }
        icon->SetSpriteName(skill->GetSkillSpriteName());
    }
    NMessageBoxSlots::WriteLabel(m_TxSkillName, skill->GetSkillName());
    ShowMacroPart(m_WaitTimeObj.Get(), true);
    if (eng::GuiLabel* label = m_TxWaitTime.Get()) {
        label->SetText(eng::TextFormat::Format("{0} sec", static_cast<int>(m_SkillMacroInfo.macro_wait_sec)));
    }
}

void NSkillMacroGui::OnClick_Skill() {
    const eng::SceneObject* set = m_SetObj.Get();
    // The marker doubles as the mode flag: while it is active the click leaves the record alone
    // and goes straight to the dialog. A slot without a marker counts as outside placing mode.
    if (set == nullptr || !set->ActiveSelf()) {
        // Outside placing mode a click takes the skill out of the slot.
        if (m_SkillMacroInfo.skill_index < 1) {
            return;
        }
        // Index 0 stands for an empty slot, as the test above shows; the order and the wait time
        // stay in the record.
        m_SkillMacroInfo.card_group = 0;
        m_SkillMacroInfo.skill_index = 0;
    }
    if (NPanelSkillMacroDlg* dialog = NPanelSkillMacroDlg::sm_Instance.Get()) {
        dialog->SetSkillMacro(this);
    }
}

void NSkillMacroGui::OnClick_SkillWait() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (manager == nullptr) {
        return;
    }
    eng::SceneObject* opened =
        manager->PushDialog(NConstants::NPanelSkillMacroTimeDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    NPanelSkillMacroTimeDlg* dialog =
        opened != nullptr ? opened->GetComponent<NPanelSkillMacroTimeDlg>() : nullptr;
    if (dialog != nullptr) {
        dialog->SetSkillMacroInfo(this);
    }
}

void NSkillMacroGui::SetMacroMode(bool selectMode) {
    ShowMacroPart(m_SetObj.Get(), selectMode);
}
