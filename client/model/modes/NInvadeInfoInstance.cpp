/*
 * Reads an invaded base's tool placements and turns one of them into a hero that can stand in
 * battle. A placement gives only troop, slot and tool id; the tool table supplies the hero row,
 * and the base's weapon list supplies evolution, level and enhancement. Both lists are optional
 * and are only read here.
 */
#include "client/model/modes/NInvadeInfoInstance.h"

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NInvadeDefenceToolData.h"

#include <algorithm>

std::vector<NetInvadeWeaponTroop> NInvadeInfoInstance::GetDeckWeaponList(TroopType /*troopType*/,
                                                                         int troopNo) const {
    std::vector<NetInvadeWeaponTroop> placed;
    // A missing list and an empty one look the same to the caller.
    if (!WeaponTroopList) {
        return placed;
    }
    for (const NetInvadeWeaponTroop& weapon : *WeaponTroopList) {
        if (weapon.troop_num == troopNo) {
            placed.push_back(weapon);
        }
    }
    return placed;
}

std::shared_ptr<NCardInstance> NInvadeInfoInstance::CreateDefenceToolCardInstance(int troopsNo,
                                                                                  int slot) const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!WeaponTroopList || !data) {
        return nullptr;
    }
    auto placement = std::find_if(WeaponTroopList->begin(), WeaponTroopList->end(), [&](const auto& weapon) {
        return weapon.troop_num == troopsNo && weapon.troop_slot == slot;
    });
    if (placement == WeaponTroopList->end()) {
        return nullptr;
    }
    std::shared_ptr<const NInvadeDefenceToolData> tool =
        data->FindInvadeDefenceToolData(static_cast<int>(placement->weapon_idx));
    if (!tool) {
        return nullptr;
    }
    // Stays null when the base lists no such weapon; the card is then still made, from the tool's
    // own row and without a level or enhancement being set.
    const NetInvadeWeapon* owned = nullptr;
    if (WeaponList) {
        auto found = std::find_if(WeaponList->begin(), WeaponList->end(), [&](const auto& weapon) {
            return weapon.weapon_idx == placement->weapon_idx;
        });
        owned = found == WeaponList->end() ? nullptr : &*found;
    }
    // An evolved tool is the hero row its evolution names, when that row is still of the tool's group.
    std::shared_ptr<const NCardData> row = tool->CardData();
    // With card index 500 and evolve 2, row 502 is tried; if it is absent or of another group, row
    // 500 stays.
    if (owned) {
        std::shared_ptr<const NCardData> evolved = data->FindCardData(tool->m_CardIndex + owned->evolve);
        if (evolved && evolved->m_CardGroup == tool->CardGroup()) {
            row = evolved;
        }
    }
    auto card = std::make_shared<NCardInstance>(row);
    card->SetCard_Seq(sm_NewBattleSeqQuery ? sm_NewBattleSeqQuery() : 0);
    // Slot 1 becomes deck slot 4 and slot 2 becomes 5.
    card->SetDeckSlotPos(TroopType::Troop_Invade, static_cast<NTroopsNo>(troopsNo),
                         static_cast<std::uint8_t>(slot + 3));
    if (owned) {
        card->SetLevel(owned->lv);
        card->SetEnchance(owned->enhance);
    }
    return card;
}
