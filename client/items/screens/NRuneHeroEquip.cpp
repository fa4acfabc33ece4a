/*
 * Keeps the hero card, the troop's cards, the rune slots and the stats in step with one chosen
 * hero and one troop number. OnEnable restores both from the session's card guid and the selected
 * troop; toggle changes and hero picks then change one of them, and each path ends in UpdateGui.
 * The chosen hero is held by the card widget itself, and the guid in the session lets a later
 * OnEnable find it again.
 */
#include "client/items/screens/NRuneHeroEquip.h"

#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NItemType.h"
#include "client/items/screens/NRuneManager.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/base/TroopType.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiToggle.h"

#include <algorithm>

namespace {

// Indexed in step with m_EquipRuneItemInfo: a slot added there needs an entry here, or
// UpdateRuneItemInfo reads past the end.
constexpr NItemType kRuneTypes[] = {NItemType::RuneAd, NItemType::RuneAp, NItemType::RuneArmor};

std::shared_ptr<NCardInstance> ShownHero(const eng::Ref<NUpdateCardInstInfo>& slot) {
    const NUpdateCardInstInfo* card = slot.Get();
    return card ? card->Card_Inst() : nullptr;
}

}  // namespace

void NRuneHeroEquip::OnEnable() {
    NGuiBase::OnEnable();
    if (NUpdateCardInstInfo* card = m_SelectCardInfo.Get()) {
        const NSession* session = NSession::sm_Session();
        const NTroopDic::CardPtr hero =
            session && !session->SelectCardGuid().empty()
                ? NCardTroopInven::TroopDic().FindCardInst(std::string_view(session->SelectCardGuid()))
                : nullptr;
        // A guid that the troop dictionary does not know ends here like an unset one, with the
        // card reset.
        if (hero) {
            card->SetCard_Inst(hero);
        } else {
            card->ResetCardInfo();
        }
    }
    m_TroopsNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    // OnChange_TroopNo redraws too, but it is skipped when no toggles are wired, so the UpdateGui
    // at the end covers that case.
    if (!m_PartySelectBtnGroup.empty()) {
        OnChange_TroopNo(static_cast<int>(m_TroopsNo));
    }
    UpdateGui();
}

void NRuneHeroEquip::UpdateGui() {
    if (!Owner().ActiveInHierarchy()) {
        return;
    }
    UpdateTroopInfo();
    UpdateRuneItemInfo();
}

void NRuneHeroEquip::OnChange_TroopNo(int troopNo) {
    // Troop numbers count from 1 and toggles from 0, so troop 2 checks toggle 1.
    const int at = std::clamp(troopNo - 1, 0, std::max(troopNo, 0));
    if (at < static_cast<int>(m_PartySelectBtnGroup.size())) {
        const eng::GuiToggle* toggle = m_PartySelectBtnGroup[static_cast<std::size_t>(at)].Get();
        // A toggle that reports being switched off must not choose its troop; m_TroopsNo then
        // stays as it was.
        if (toggle && toggle->Value()) {
            m_TroopsNo = static_cast<NTroopsNo>(troopNo);
        }
    }
    UpdateGui();
}

void NRuneHeroEquip::UpdateTroopInfo() {
    const NTroopDic& troops = NCardTroopInven::TroopDic();
    for (std::size_t k = 0; k < m_DeckList.size(); ++k) {
        NUpdateCardInstInfo* slot = m_DeckList[k].Get();
        if (!slot) {
            continue;
        }
        // Index 0 shows position 1 of the troop. A position without a hero is reset, or the
        // previous troop's hero would stay visible.
        if (const NTroopDic::CardPtr hero =
                troops.FindCardInst(TroopType::Troop_Base, m_TroopsNo, static_cast<std::uint8_t>(k + 1))) {
            slot->SetCard_Inst(hero);
        } else {
            slot->ResetCardInfo();
        }
    }
}

void NRuneHeroEquip::UpdateRuneItemInfo() {
    // Emptied before the hero is known, so that having no hero, or no rune of some type, leaves no
    // old rune behind.
    for (const eng::Ref<NUpdateItemInfo>& slot : m_EquipRuneItemInfo) {
        if (NUpdateItemInfo* item = slot.Get()) {
            item->ClearItemInfo();
        }
    }
    const std::shared_ptr<NCardInstance> hero = ShownHero(m_SelectCardInfo);
    if (!hero) {
        return;
    }
    for (std::size_t i = 0; i < m_EquipRuneItemInfo.size(); ++i) {
        if (NUpdateItemInfo* item = m_EquipRuneItemInfo[i].Get()) {
            if (std::shared_ptr<NItemInstance> rune = hero->GetEquipItem(kRuneTypes[i])) {
                item->SetItem_Inst(std::move(rune));
            }
        }
    }
    const NRuneManager* manager = NRuneManager::sm_Instance.Get();
    // The stats come from the model, so it is built for this hero before its ability is read.
    // Without a model the stats widget is not touched.
    if (NPlayer* model = manager ? manager->m_RunePlayer.Get() : nullptr) {
        model->BuildPlayer(hero, false, nullptr, false);
        if (NUpdateAbilityInfo* stats = m_AbilityInfo.Get()) {
            stats->SetAbility(model->m_Ability.Get());
        }
    }
}

void NRuneHeroEquip::UpdateRuneEquipCardInfo(const std::shared_ptr<NCardInstance>& hero) {
    if (NUpdateCardInstInfo* card = m_SelectCardInfo.Get()) {
        if (hero) {
            card->SetCard_Inst(hero);
        } else {
            card->ResetCardInfo();
        }
    }
    // Written along with the card, so the session and the card name the same hero; no hero is
    // stored as an empty guid, which OnEnable reads as none.
    if (NSession* session = NSession::sm_Session()) {
        session->SetSelectCardGuid(hero ? hero->CardGuid() : std::string());
    }
    UpdateGui();
}
