/*
 * Fills the macro dialog from the selected troop and its stored macro, tracks which hero skill is
 * picked, and sends the edited positions off on confirming. A pick lives in two places: the select
 * marker on a hero widget, and m_LastSkillMacroCardGui, which says whose marker to read.
 * SetSelectCardSkill sets both and switches placing mode; SetSkillMacro turns them into an entry
 * on a position and then drops them. Edits stay in the position widgets until OnClick_SetMacro
 * collects them, and the dirty flag decides whether it collects anything.
 */
#include "client/battle/units/macro/NPanelSkillMacroDlg.h"

#include "client/data/NConstants.h"
#include "client/gui/NManagerBase.h"
#include "client/battle/units/macro/NSkillMacroCardGui.h"
#include "client/battle/units/macro/NSkillMacroGui.h"
#include "client/data/NCardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"

#include <algorithm>

void NPanelSkillMacroDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelSkillMacroDlg>(this);
}

void NPanelSkillMacroDlg::Start() {
    NGuiBase::Start();
    UpdatePanelSkillMacroDlg();
}

void NPanelSkillMacroDlg::OnDestroy() {
    // A newer dialog may already have put itself in sm_Instance, so only the dialog still
    // registered there clears it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

// Resets the hero widgets first, so a slot that gets no hero below holds none, then fills
// positions and heroes from the troop that is selected now.
void NPanelSkillMacroDlg::UpdatePanelSkillMacroDlg() {
    const TroopType troopType = NCardTroopInven::SelectedTroopType();
    const auto troopsNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    const NTroopDic::CardList heroes = NCardTroopInven::TroopDic().GetDeckCardArray(troopType, troopsNo);
    for (const eng::Ref<NSkillMacroCardGui>& widget : m_SkillMacroCardGuiList) {
        if (NSkillMacroCardGui* card = widget.Get()) {
            card->InitDeckInfoGui(nullptr);
        }
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NSkillMacroInven::MacroList* stored = user ? user->GetSkillMacro(troopType, troopsNo) : nullptr;
    const auto inTroop = [&](int cardGroup) {
        return std::any_of(heroes.begin(), heroes.end(), [&](const NTroopDic::CardPtr& hero) {
            return hero && hero->CardData() && hero->CardData()->m_CardGroup == cardGroup;
        });
    };
    for (std::size_t i = 0; i < m_SkillMacroGuiList.size(); ++i) {
        NSkillMacroGui* position = m_SkillMacroGuiList[i].Get();
        if (!position) {
            continue;
        }
        const int order = static_cast<int>(i) + 1;
        // Without a user, a stored macro or a matching entry this stays null, and the position is
        // set up as empty under its order.
        const NetSkillMacroInfo* entry = nullptr;
        if (stored) {
            const auto found = std::find_if(stored->begin(), stored->end(), [&](const NetSkillMacroInfo& e) {
                return e.macro_order == order;
            });
            if (found != stored->end() && inTroop(found->card_group)) {
                entry = &*found;
            }
        }
        position->InitSkillMacroGui(order, entry);
    }
    for (const NTroopDic::CardPtr& hero : heroes) {
        const int slot = hero ? hero->GetDeckSlotPos(troopType, troopsNo) : 0;
        if (slot == 0 || slot > static_cast<int>(m_SkillMacroCardGuiList.size())) {
            break;
        }
        if (NSkillMacroCardGui* card = m_SkillMacroCardGuiList[static_cast<std::size_t>(slot - 1)].Get()) {
            card->UpdateMacroCardGui(hero);
        }
    }
}

// Each widget with a hero gets a new marker state: the wanted order on a match, 0 otherwise.
// Tapping skill 2 while 2 is marked fails the inequality test, so its marker is cleared, picked
// stays false and placing mode ends. Passing nullptr and 0 matches no hero and so just clears.
void NPanelSkillMacroDlg::SetSelectCardSkill(const NCardData* cardData, int selectSkillOrder) {
    m_LastSkillMacroCardGui.Reset();
    bool picked = false;
    for (const eng::Ref<NSkillMacroCardGui>& entry : m_SkillMacroCardGuiList) {
        NSkillMacroCardGui* card = entry.Get();
        if (card == nullptr || card->CardInst() == nullptr) {
            continue;
        }
        const NCardData* shown = card->CardInst()->CardData().get();
        const bool thisHero =
            cardData != nullptr && shown != nullptr && shown->m_CardIndex == cardData->m_CardIndex;
        if (thisHero && selectSkillOrder > 0 && card->GetSelectSkill() != selectSkillOrder) {
            card->SetSelectSkill(selectSkillOrder);
            m_LastSkillMacroCardGui = entry;
            picked = true;
        } else {
            card->SetSelectSkill(0);
        }
    }
    SetMacroMode(picked);
}

void NPanelSkillMacroDlg::SetMacroMode(bool selectMacroMode) {
    for (const eng::Ref<NSkillMacroGui>& position : m_SkillMacroGuiList) {
        if (NSkillMacroGui* widget = position.Get()) {
            widget->SetMacroMode(selectMacroMode);
        }
    }
}

void NPanelSkillMacroDlg::SetSkillMacro(NSkillMacroGui* skillMacroGui) {
    if (skillMacroGui == nullptr) {
        return;
    }
    m_SkillMacroDirty = true;
    NetSkillMacroInfo& info = skillMacroGui->SkillMacroInfo();
    const NSkillMacroCardGui* card = m_LastSkillMacroCardGui.Get();
    const NCardData* data =
        card != nullptr && card->CardInst() != nullptr ? card->CardInst()->CardData().get() : nullptr;
    // With no pick both ids become 0, which empties the position as far as saving goes:
    // OnClick_SetMacro skips entries whose ids aren't above 0.
    info.card_group = data != nullptr ? data->m_CardGroup : 0;
    info.skill_index = data != nullptr ? card->GetSelectSkillDataId() : 0;
    info.macro_wait_sec = kDefaultWaitSec;
    // Passes a copy, so that the widget isn't set up from a reference to its own entry.
    const NetSkillMacroInfo shown = info;
    skillMacroGui->InitSkillMacroGui(shown.macro_order, &shown);
    // Must come last: it clears the marker that GetSelectSkillDataId reads and the reference to
    // the picked card.
    SetSelectCardSkill(nullptr, 0);
}

void NPanelSkillMacroDlg::OnClick_SetMacro() {
    if (m_SkillMacroDirty) {
        if (NUserInstance::sm_Instance) {
            std::vector<NetSkillMacroInfo> list;
            for (const eng::Ref<NSkillMacroGui>& position : m_SkillMacroGuiList) {
                const NSkillMacroGui* widget = position.Get();
                if (widget && widget->SkillMacroInfo().card_group > 0 &&
                    widget->SkillMacroInfo().skill_index > 0) {
                    list.push_back(widget->SkillMacroInfo());
                }
            }
            if (NSession* session = NSession::sm_Session()) {
                session->StartTask(session->Process_SkillMacroSave(
                    NCardTroopInven::SelectedTroopType(),
                    static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()), std::move(list)));
            }
        }
        m_SkillMacroDirty = false;
    }
    OnClick_Close();
}

// Empties the widgets and sends nothing; the raised flag is what lets a later confirm save the
// cleared macro.
void NPanelSkillMacroDlg::OnClick_Reset() {
    m_SkillMacroDirty = true;
    for (std::size_t i = 0; i < m_SkillMacroGuiList.size(); ++i) {
        if (NSkillMacroGui* widget = m_SkillMacroGuiList[i].Get()) {
            widget->InitSkillMacroGui(static_cast<int>(i) + 1, nullptr);
        }
    }
}

void NPanelSkillMacroDlg::OnClick_Help() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NConstants::NPanelSkillMacroHelpDlg_Path, GameLoad::CachingType::Mortality_LoadStep);
    }
}
