#include "client/heroes/NPlayerSelectGui.h"

#include "client/app/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"
#include "engine/text/TextFormat.h"

#include <array>

namespace {

constexpr const char* kNotifyCaption = "Label_Common_Notify";

int CardGroupOf(const NCardInstance& hero) {
    return hero.CardData() ? hero.CardData()->m_CardGroup : 0;
}

// The hero of the list that keeps the dropped hero's family out of the troop, or none. The hero itself,
// the one standing in the target slot (it is replaced) and heroes of other families are passed over.
NTroopDic::CardPtr SameFamilyHolder(const NTroopDic::CardList& heroes, const NCardInstance& dropped,
                                    TroopType troopType, NTroopsNo troopsNo, int slot) {
    const int group = CardGroupOf(dropped);
    for (const NTroopDic::CardPtr& other : heroes) {
        if (other->CardSeq() == dropped.CardSeq() || other->GetDeckSlotPos(troopType, troopsNo) == slot ||
            CardGroupOf(*other) != group) {
            continue;
        }
        if (other->GetTroopNo(troopType) == troopsNo && other->GetDeckSlotPos(troopType) == slot) {
            continue;
        }
        return other;
    }
    return nullptr;
}

}  // namespace

bool NPlayerSelectGui::IsFrontSlot(NFormationType formation, TroopType troopType, int slot) {
    // Front-line slots are the first ones: 32 has two, 23 three, 41 one, 14 four.
    int front = 0;
    switch (formation) {
        case NFormationType::FormationType_32:
            front = 2;
            break;
        case NFormationType::FormationType_23:
            front = 3;
            break;
        case NFormationType::FormationType_41:
            front = 1;
            break;
        case NFormationType::FormationType_14:
            front = 4;
            break;
        default:
            return false;
    }
    if (troopType == TroopType::Troop_Invade) {
        --front;
    }
    return slot >= 1 && slot <= front;
}

void NPlayerSelectGui::OnDragDropRelease(std::shared_ptr<NCardInstance> cardInst) {
    if (!cardInst) {
        return;
    }
    // The check shows its own message (rental ended, hero down for the day, guild rights ...).
    if (!NCardTroopInven::CheckTroopIn(cardInst.get())) {
        return;
    }
    m_SendCardInst = cardInst;
    if (!cardInst->CardData()) {
        Refuse(NUtil::Localize("NotExistCard"));
        return;
    }
    NSession* session = NSession::Existing();
    m_SendTroopType = session ? session->GetPreStageTroopType(0) : TroopType::Troop_Base;
    m_SelectTroopsNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    if (NHeroManager* heroScene = NHeroManager::sm_Instance.Get()) {
        m_SelectTroopsNo = heroScene->m_SpawnTroopsNo;
    }
    const TroopType type = m_SendTroopType;
    const NTroopsNo no = m_SelectTroopsNo;
    const NTroopDic& heroes = NCardTroopInven::TroopDic();

    // One family per troop; the invasion troops together hold one hero of a family.
    const NTroopDic::CardList mates =
        type == TroopType::Troop_Invade ? heroes.GetDeckCardList(type) : heroes.GetDeckCardList(type, no);
    if (const NTroopDic::CardPtr holder = SameFamilyHolder(mates, *cardInst, type, no, m_DeckSlot)) {
        if (type == TroopType::Troop_Pvp) {
            Refuse(NUtil::Localize("Message_Hero_Troop_Error_002"));
        } else if (type == TroopType::Troop_Invade) {
            Refuse(eng::TextFormat::Format(NUtil::Localize("Message_Hero_Troop_Error_003"),
                                           static_cast<int>(holder->GetTroopNo(type))));
        } else {
            Refuse(NUtil::Localize("Message_Hero_Troop_Error_001"));
        }
        return;
    }

    NTroopDic::CardPtr self;
    NTroopDic::CardPtr inSlot;
    for (const NTroopDic::CardPtr& hero :
         heroes.GetDeckCardList(type, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()))) {
        if (!self && hero->CardSeq() == cardInst->CardSeq()) {
            self = hero;
        }
        if (!inSlot && hero->GetDeckSlotPos(type, no) == m_DeckSlot) {
            inSlot = hero;
        }
    }
    if (self && self == inSlot) {
        Refuse(NUtil::Localize("Message_Hero_Troop_Error_004"));
        return;
    }

    // A melee hero belongs in the front line and a ranged one behind it; the player may insist.
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NSkillData* skill =
        data ? data->FindSkillData(cardInst->CardData()->m_BaseSkillDataId0).get() : nullptr;
    if (!skill) {
        _SendTroopsCardChange();
        return;
    }
    const bool front = IsFrontSlot(NCardTroopInven::GetCampFormation(type, no, 0), type, m_DeckSlot);
    const bool melee = skill->m_TargetingType == NTargetingType::Melee;
    if (melee != front) {
        NMessageBoxYesNo::OpenMessageBoxYesNo(
            NUtil::Localize(melee ? "Label_Troop_WaringMeele" : "Label_Troop_WaringProj"),
            NMessageBoxSlots::MakeRecord(this, "_SendTroopsCardChange"), std::nullopt);
        return;
    }
    _SendTroopsCardChange();
}

void NPlayerSelectGui::_SendTroopsCardChange() {
    if (NSession* session = NSession::Existing()) {
        session->StartTask(session->Process_TroopsCardChange(m_SendCardInst, m_SendTroopType,
                                                             m_SelectTroopsNo, m_DeckSlot, true));
    }
}

void NPlayerSelectGui::ClearTroopInGuiList() {
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->ClearTroopInGuiList();
    }
    if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
        deckScene->SetActivePlayerSelectGui(true);
    }
}

void NPlayerSelectGui::Refuse(std::string_view text) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize(kNotifyCaption), text, this, "ClearTroopInGuiList");
}
