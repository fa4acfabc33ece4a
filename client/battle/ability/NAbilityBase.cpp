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

void NAbilityBase::Awake() {
    if (!m_BuffTempInst) {
        m_BuffTempInst = CreateBuffInstance();
    }
}

void NAbilityBase::Start() {
    Awake();
}

void NAbilityBase::SetHp(std::int64_t hp) {
    m_Hp = hp;
    // The maximum is read after the raw value is stored: a buff that reads the HP sees the new one.
    m_Hp = std::min(std::max<std::int64_t>(m_Hp, 0), GetTotalLifeMax());
}

void NAbilityBase::SetMana(int mana) {
    m_Mana = mana;
    m_Mana = std::min(std::max(m_Mana, 0), GetTotalManaMax());
}

void NAbilityBase::BuildAbility(const NCardInstance* CardInst) {
    // The unit's own hero is shared; a hero from elsewhere (a hero screen) is kept as it is now.
    if (m_Player && m_Player->CardInst() == CardInst) {
        m_CardInst = m_Player->CardInstPtr();
    } else {
        m_CardInst = CardInst ? std::make_shared<const NCardInstance>(*CardInst) : nullptr;
    }
    ClearBuffInstALL();
    // The dropped buffs end now, once, before the new ones begin.
    FlushBuffInst();
    if (!CardInst) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    BuildBuffByEquip(CardInst);
    if (CardInst->m_NetCardInfo.Exist_Card_troop_info()) {
        NCardManager::SetFormationBuff(unit);
        NNetBuffInven::SetBuff(unit);
    }
    NCardManager::SetLeaderSkill(unit);
    NCardManager::SetAccountSkill(unit);
    NCardManager::SetGuildSkill(unit);
    NCardManager::SetCostumeBuff(unit);
    BuildMonsterMarker();
    const NCardInstance::SkillSlots& slots = CardInst->SkillInstList();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const std::shared_ptr<NSkillInstance>& skill = slots[slot];
        if (!skill || !skill->m_SkillData || skill->m_SkillData->m_SkillType != NSkillType::Passive) {
            continue;
        }
        if (slot == static_cast<std::size_t>(NSKillInstType::Skill_Successor) && !CardInst->IsSuccessor()) {
            continue;
        }
        if (slot == static_cast<std::size_t>(NSKillInstType::Skill_Potential) &&
            CardInst->PotentialLevel() == 0) {
            continue;
        }
        std::shared_ptr<const NBuffData> self = skill->m_SkillData->SelfBuffData();
        if (!self) {
            continue;
        }
        AddBuffInstance(unit, nullptr, std::move(self), skill, nullptr, {0.0f, 0.0f, 0.0f}, false, true);
    }
}

void NAbilityBase::BuildMonsterMarker() {
    using Troops = NConstantsCS::Troops;
    const NCardInstance* card = Card();
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!card || NCardTroopInven::TroopDic().FindCardInst(card->CardSeq()) || !manager) {
        return;
    }
    switch (manager->GetGameMode()) {
        case NGameMode::Adventure:
        case NGameMode::CrystalDungeon:
        case NGameMode::Infinity:
        case NGameMode::Dragon:
        case NGameMode::DeathTemple:
        case NGameMode::DailyDungeon:
        case NGameMode::Raid:
        case NGameMode::Story:
            break;
        default:
            return;
    }
    const NCardData* row = card->CardData().get();
    int marker = 0;
    switch (manager->GetClassPlayer(m_Player.Get())) {
        case Troops::Mob_Class_Normal: {
            const NJobType job = row ? row->m_JobType : NJobType::None;
            marker = job == NJobType::Warrior  ? 82001
                     : job == NJobType::Mage   ? 84001
                     : job == NJobType::Hunter ? 83001
                                               : 0;
            break;
        }
        case Troops::Mob_Class_MidBoss:
            marker = 86001;
            break;
        case Troops::Mob_Class_Boss:
            marker = 85001;
            break;
        case Troops::Mob_Class_Raid:
            marker = 81001;
            break;
        default:
            break;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (marker == 0 || !data) {
        return;
    }
    AddBuffInstance(m_Player.Get(), nullptr, data->FindBuffData(marker), nullptr, nullptr, {0.0f, 0.0f, 0.0f},
                    false, true);
}

void NAbilityBase::BuildAbility(const NAbilityBase& ability) {
    BuildAbility(ability.m_CardInst.get());
    // The other unit's emotions carry over: into this unit's own buff of the same row, or as they are.
    for (const std::shared_ptr<NBuffInstance>& buff : ability.m_BuffInstList) {
        const std::shared_ptr<const NBuffTypeData> type = buff ? buff->BuffTypeData() : nullptr;
        if (!type || type->m_BuffType < NBuffType::Emo_CriticalDamagePersent ||
            type->m_BuffType > NBuffType::Emo_ManaRegenUpBuff2) {
            continue;
        }
        const int row = buff->BuffData()->m_BuffIndex;
        const auto own = std::find_if(m_BuffInstList.begin(), m_BuffInstList.end(), [row](const auto& mine) {
            return mine && mine->BuffData() && mine->BuffData()->m_BuffIndex == row && !mine->BuffActivate();
        });
        if (own != m_BuffInstList.end()) {
            (*own)->SetOverlapCount(buff->OverlapCount());
        } else {
            m_BuffInstList.push_back(buff);
        }
    }
}

void NAbilityBase::UpdateMove() {
    // Nobody is pushed aside while an ultimate or a cut-scene holds the field still: the push is dropped, not
    // saved.
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get();
        (manager && manager->IsUltimatePlaying(nullptr)) || NCutSceneDirector::IsAnyPlaying()) {
        DeltaX = DeltaY = DeltaZ = 0.0;
        return;
    }
    if (DeltaX == 0.0 && DeltaY == 0.0 && DeltaZ == 0.0) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    NAiBase* ai = unit ? unit->m_Ai.Get() : nullptr;
    if (ai && ai->m_Navi) {
        ai->m_Navi->Move(
            {static_cast<float>(DeltaX), static_cast<float>(DeltaY), static_cast<float>(DeltaZ)});
    }
    DeltaX = DeltaY = DeltaZ = 0.0;
}
