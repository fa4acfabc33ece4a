#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInstance.h"
#include "client/data/NAbilityData.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffTypeData.h"
#include "client/data/NCardData.h"
#include "client/data/NCardFactorData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NSuccessorData.h"
#include "client/items/NItemInstance.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NNetBuffInven.h"
#include "client/net/NSession.h"
#include "client/tutorial/NCutSceneDirector.h"

#include <algorithm>
#include <cmath>

void NAbilityBase::BuildBuffByEquip(const NCardInstance* CardInst) {
    ClearAblilityEff();
    if (!CardInst) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    // Rings and necklaces need their hero's level, except on the game's own enemies (outside the modes
    // against other players, where enemies are held to them too).
    bool locks = true;
    if (unit && unit->TeamFlag() == NTeamFlag::Enemy && NGameManager::sm_GameManager) {
        switch (NGameManager::sm_GameManager->GetGameMode()) {
            case NGameMode::Challenge:
            case NGameMode::PvPFriend:
            case NGameMode::RoadTrial:
            case NGameMode::Invade:
                break;
            default:
                locks = false;
                break;
        }
    }
    using Lock = NConstantsCS::ItemLockLevel;
    const int level = CardInst->Level();
    for (const std::shared_ptr<NItemInstance>& item : CardInst->EquipList()) {
        const NItemData* row = item ? item->ItemData().get() : nullptr;
        if (!row) {
            continue;
        }
        if (locks && ((item->GetItemType() == NItemType::Ring &&
                       level < static_cast<int>(Lock::ITEM_LOCKLEVEL_RING)) ||
                      (item->GetItemType() == NItemType::Necklace &&
                       level < static_cast<int>(Lock::ITEM_LOCKLEVEL_NECKLACE)))) {
            continue;
        }
        const std::optional<std::vector<std::shared_ptr<const NBuffData>>> buffs = row->m_BuffList();
        if (!buffs) {
            continue;
        }
        for (const std::shared_ptr<const NBuffData>& buff : *buffs) {
            if (!buff) {
                continue;
            }
            if (std::shared_ptr<NBuffInstance> added =
                    AddBuffInstance(unit, nullptr, buff, nullptr, item, {0.0f, 0.0f, 0.0f}, false, true)) {
                added->m_ItemBuffType = NItemBuffType::Item_Normal;
            }
        }
    }
}
