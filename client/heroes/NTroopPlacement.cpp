/*
 * Decides whether a hero may enter a troop slot and sends the change. ReadyToSend asks Refusal
 * first and Warning only when nothing refuses; either answer opens a box and gives false, while
 * true leaves the caller to call Send. Nothing is stored here: every answer is worked out anew
 * from the troop inventory, the skill data, the session and the hero scene, so it holds only for
 * the moment it is asked.
 */
#include "client/heroes/NTroopPlacement.h"

#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/heroes/NRtHeroManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/text/TextFormat.h"

namespace {

// A hero without card data counts as group 0, so two such heroes compare as one family.
int CardGroupOf(const NCardInstance& hero) {
    return hero.CardData() ? hero.CardData()->m_CardGroup : 0;
}

// The hero of the list that keeps the placed hero's family out of the troop, or none. The hero itself, the
// one standing in the target slot (it is replaced) and heroes of other families are passed over.
NTroopDic::CardPtr SameFamilyHolder(const NTroopDic::CardList& heroes, const NCardInstance& placed,
                                    TroopType troopType, NTroopsNo troopsNo, int slot) {
    // Heroes are told apart by CardSeq and families by card group. For a hero of group 7 going to
    // slot 3, another group 7 hero in slot 3 is passed over, while one in slot 2 of the same troop
    // is returned and blocks the move.
    const int group = CardGroupOf(placed);
    for (const NTroopDic::CardPtr& other : heroes) {
        if (!other || other->CardSeq() == placed.CardSeq() ||
            other->GetDeckSlotPos(troopType, troopsNo) == slot || CardGroupOf(*other) != group) {
            continue;
        }
        // The same test through the hero's own troop number and slot; a hero found in the target
        // slot by either reading does not block.
        if (other->GetTroopNo(troopType) == troopsNo && other->GetDeckSlotPos(troopType) == slot) {
            continue;
        }
        return other;
    }
    return nullptr;
}

}  // namespace

// The front line is always a run of slots from 1 up to a count, so only that count depends on the
// formation. For FormationType_32 slots 1 and 2 are in front; for an invasion troop only slot 1
// is.
bool NTroopPlacement::IsFrontSlot(NFormationType formation, TroopType troopType, int slot) {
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
    // FormationType_41 drops to 0 here, and since no slot is both at least 1 and at most 0, an
    // invasion troop in that formation has no front slot.
    if (troopType == TroopType::Troop_Invade) {
        --front;
    }
    return slot >= 1 && slot <= front;
}

// The family rule is tested before the slot the hero already holds, so when both apply the player
// reads the family message. The text returned is already localised and can be shown as it is.
std::string NTroopPlacement::Refusal(const NCardInstance& hero, TroopType troopType, NTroopsNo troopsNo,
                                     int slot) {
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    // Invasion troops are searched together, so a family member in another invasion troop blocks
    // as well; for other types only the target troop counts.
    const NTroopDic::CardList mates = troopType == TroopType::Troop_Invade
                                          ? heroes.GetDeckCardList(troopType)
                                          : heroes.GetDeckCardList(troopType, troopsNo);
    if (const NTroopDic::CardPtr holder = SameFamilyHolder(mates, hero, troopType, troopsNo, slot)) {
        if (troopType == TroopType::Troop_Pvp) {
            return NUtil::Localize("Message_Hero_Troop_Error_002");
        }
        if (troopType == TroopType::Troop_Invade) {
            // The holder may stand in a different invasion troop, so the message is given that
            // troop's number.
            return eng::TextFormat::Format(NUtil::Localize("Message_Hero_Troop_Error_003"),
                                           static_cast<int>(holder->GetTroopNo(troopType)));
        }
        return NUtil::Localize("Message_Hero_Troop_Error_001");
    }
    NTroopDic::CardPtr self;
    NTroopDic::CardPtr inSlot;
    for (const NTroopDic::CardPtr& other :
         heroes.GetDeckCardList(troopType, static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo()))) {
        if (!self && other->CardSeq() == hero.CardSeq()) {
            self = other;
        }
        if (!inSlot && other->GetDeckSlotPos(troopType, troopsNo) == slot) {
            inSlot = other;
        }
    }
    // Both are the same hero only when it is put back where it stands: from slot 2 onto slot 2 is
    // refused, while a move onto a slot held by another hero passes this test.
    if (self && inSlot && self->CardSeq() == inSlot->CardSeq()) {
        return NUtil::Localize("Message_Hero_Troop_Error_004");
    }
    return {};
}

std::string_view NTroopPlacement::Warning(const NCardInstance& hero, TroopType troopType, NTroopsNo troopsNo,
                                          int slot) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NSkillData* skill =
        data && hero.CardData() ? data->FindSkillData(hero.CardData()->m_BaseSkillDataId0).get() : nullptr;
    // Also taken when the data manager or the hero's card data is absent; the placement then goes
    // on without a question.
    if (!skill) {
        return {};
    }
    const bool front =
        IsFrontSlot(NCardTroopInven::GetCampFormation(troopType, troopsNo, 0), troopType, slot);
    const bool melee = skill->m_TargetingType == NTargetingType::Melee;
    // Equal values mean the hero suits the line: melee in front, or anything else behind. In
    // FormationType_32 slot 3 is behind, so a melee hero there raises the question and a ranged
    // one does not.
    if (melee == front) {
        return {};
    }
    // A melee hero belongs in the front line and a ranged one behind it; the player may insist.
    return melee ? "Label_Troop_WaringMeele" : "Label_Troop_WaringProj";
}

// False means a box has taken over, so the caller must not send; after the question, the change
// goes on only through the asker's own yes handler.
bool NTroopPlacement::ReadyToSend(const NCardInstance& hero, TroopType troopType, NTroopsNo troopsNo,
                                  int slot, eng::Component& asker) {
    if (const std::string refusal = Refusal(hero, troopType, troopsNo, slot); !refusal.empty()) {
        Refuse(refusal, asker);
        return false;
    }
    // Unlike the refusal, this is a text key, so it is localised only when the question opens.
    const std::string_view warning = Warning(hero, troopType, troopsNo, slot);
    if (warning.empty()) {
        return true;
    }
    // What asks stays on screen while the question stands and after a no.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize(warning),
                                          NMessageBoxSlots::MakeRecord(&asker, "_SendTroopsCardChange"),
                                          std::nullopt);
    return false;
}

// Only the title is looked up here; the text must arrive already localised.
void NTroopPlacement::Refuse(std::string_view text, eng::Component& asker) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text, &asker,
                                  "ClearTroopInGuiList");
}

// Without a session the target falls back to the base troops.
TroopType NTroopPlacement::TargetTroopType() {
    const NSession* session = NSession::Existing();
    return session ? session->GetPreStageTroopType(0) : TroopType::Troop_Base;
}

NTroopsNo NTroopPlacement::TargetTroopsNo(NTroopsNo fallback) {
    const NHeroManager* heroScene = NHeroManager::sm_Instance.Get();
    return heroScene ? heroScene->m_SpawnTroopsNo : fallback;
}

// Checks no placement rule itself, so ReadyToSend or the player's yes has to come first. The
// request runs as a task of the session and this returns without its result; with no session or no
// hero nothing is sent and the caller is not told.
void NTroopPlacement::Send(const std::shared_ptr<NCardInstance>& hero, TroopType troopType,
                           NTroopsNo troopsNo, int slot) {
    if (NSession* session = NSession::Existing(); session && hero) {
        session->StartTask(session->Process_TroopsCardChange(hero, troopType, troopsNo, slot, true),
                           "Process_TroopsCardChange");
    }
}

// The deck panel and the deck scene are reset independently, so either may be absent.
void NTroopPlacement::ClearMarkers() {
    if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
        deck->ClearTroopInGuiList();
    }
    if (NRtHeroManager* deckScene = NRtHeroManager::sm_RtInstance.Get()) {
        deckScene->SetActivePlayerSelectGui(true);
    }
}
