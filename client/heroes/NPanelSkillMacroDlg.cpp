/*
 * Moves a hero's skill into a macro slot in two steps. SetSelectCardSkill marks the skill on one
 * card and switches the slots' placing mode, then SetSkillMacro finds that card through
 * SelectedCard, writes its skill into the given slot and clears the selection. The selection
 * itself lives in the cards, not in the dialog.
 */
#include "client/heroes/NPanelSkillMacroDlg.h"

#include "client/battle/units/macro/NSkillMacroCardGui.h"
#include "client/battle/units/macro/NSkillMacroGui.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"

void NPanelSkillMacroDlg::Awake() {
    sm_Instance = eng::Ref<NPanelSkillMacroDlg>(this);
}

void NPanelSkillMacroDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

void NPanelSkillMacroDlg::SetSelectCardSkill(const NCardData* cardData, int selectSkillOrder) {
    bool selected = false;
    for (const eng::Ref<NSkillMacroCardGui>& entry : m_CardGuiList) {
        NSkillMacroCardGui* card = entry.Get();
        if (card == nullptr) {
            continue;
        }
        const NCardData* shown = card->CardInst() != nullptr ? card->CardInst()->CardData().get() : nullptr;
        const bool thisHero =
            cardData != nullptr && shown != nullptr && shown->m_CardIndex == cardData->m_CardIndex;
        // With order 2 already selected, another click on 2 fails this test and falls to the
        // branch that resets the card to 0.
        if (thisHero && card->GetSelectSkill() != selectSkillOrder) {
            card->SetSelectSkill(selectSkillOrder);
            selected = selectSkillOrder > 0;
        } else {
            card->SetSelectSkill(0);
        }
    }
    for (const eng::Ref<NSkillMacroGui>& slot : m_SkillMacroGuiList) {
        if (NSkillMacroGui* widget = slot.Get()) {
            widget->SetMacroMode(selected);
        }
    }
}

NSkillMacroCardGui* NPanelSkillMacroDlg::SelectedCard() const {
    for (const eng::Ref<NSkillMacroCardGui>& entry : m_CardGuiList) {
        NSkillMacroCardGui* card = entry.Get();
        if (card != nullptr && card->GetSelectSkill() > 0) {
            return card;
        }
    }
    return nullptr;
}

void NPanelSkillMacroDlg::SetSkillMacro(NSkillMacroGui* slot) {
    if (slot == nullptr) {
        return;
    }
    m_IsChange = true;
    // A copy of the slot's record, so macro_order carries over while the other fields are
    // replaced.
    NetSkillMacroInfo info = slot->SkillMacroInfo();
    const NSkillMacroCardGui* card = SelectedCard();
    const NCardData* data =
        card != nullptr && card->CardInst() != nullptr ? card->CardInst()->CardData().get() : nullptr;
    // With no skill selected both ids become 0, which empties the slot.
    info.card_group = data != nullptr ? data->m_CardGroup : 0;
    info.skill_index = data != nullptr ? card->GetSelectSkillDataId() : 0;
    info.macro_wait_sec = kDefaultWaitSec;
    slot->InitSkillMacroGui(info.macro_order, &info);
    // Comes last, since SelectedCard depends on the selection cleared here.
    SetSelectCardSkill(nullptr, 0);
}
