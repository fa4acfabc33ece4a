#include "client/battle/ability/NAbilityBase.h"

#include "client/battle/NBattleHooks.h"
#include "client/battle/NBuffKindRecord.h"
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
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
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NSkillInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace {

// The skill an item effect's damage is credited to: an otherwise empty skill of that damage type.
std::shared_ptr<NSkillInstance> ItemSkill(NDamageType damageType) {
    auto row = std::make_shared<NSkillData>();
    row->m_DamageType = damageType;
    return std::make_shared<NSkillInstance>(std::move(row));
}

// An item whose use period ran out takes its buffs with it.
bool ItemPeriodOver(const NBuffInstance& buff) {
    const NItemInstance* item = buff.ByItemInst().get();
    return item && item->GetPeriodCheck() &&
           (item->GetPeriodEndCheck() || item->GetPeriodSpareTimeSeconds() <= 0.0);
}

// Whether the fight's clock runs: no tutorial or cut-scene playing and, in a battle, a wave's fight without
// an ultimate playing. Hero screens have no battle manager: their clock runs.
bool BattleClockRuns() {
    if (NBattleHooks::TutorialPlaying() || NBattleHooks::CutScenePlaying()) {
        return false;
    }
    const NGameManager* manager = NGameManager::sm_GameManager.Get();
    return !manager || (manager->GetGameState() == NGameState::NGameState_BattleBegin &&
                        !manager->IsUltimatePlaying(nullptr));
}

// A buff type among the emotion buffs of heroes.
bool IsEmotion(NBuffType type) {
    return type >= NBuffType::Emo_CriticalDamagePersent && type <= NBuffType::Emo_ManaRegenUpBuff2;
}

}  // namespace

void NAbilityBase::Awake() {
    if (!m_ItemSkillAd) {
        m_ItemSkillAd = ItemSkill(NDamageType::Ad);
        m_ItemSkillAp = ItemSkill(NDamageType::Ap);
    }
}

void NAbilityBase::Start() {
    Awake();
}

void NAbilityBase::Update() {
    if (!m_Player) {
        return;
    }
    // A unit that is not enabled and has no buff queued to end does nothing while the clock runs: the clock,
    // whose ultimate check walks both sides, is not asked for it.
    const bool enabled = m_Player->m_PlayerState == NPlayer::NPlayerState::Enable;
    if ((enabled || !m_RemoveBuffInstList.empty()) && BattleClockRuns()) {
        if (enabled) {
            // Buff hooks add and queue buffs while the list is visited: its length is read at every step.
            const bool buffTurn = TakesBuffTurn();
            for (std::size_t i = 0; buffTurn && i < Buffs().size(); ++i) {
                const std::shared_ptr<NBuffInstance> buff = Buffs()[i];
                if (!buff) {
                    continue;
                }
                if (!buff->UpdateBuff()) {
                    AddRemoveList(buff);
                }
                if (ItemPeriodOver(*buff)) {
                    AddRemoveList(buff);
                }
            }
            m_ProcTime += NUtil::GameDeltaTime();
            // One second at most a frame; a long frame leaves the rest for the next ones.
            if (m_ProcTime >= 1.0f) {
                m_ProcTime -= 1.0f;
                ProcessSec();
            }
        }
        RemoveQueuedBuffs();
    }
    UpdateMove();
}

bool NAbilityBase::TakesBuffTurn() {
    if (!m_BuffStore->shared) {
        return true;
    }
    const std::int64_t frame = eng::Time::FrameCount();
    if (m_BuffStore->updatedFrame == frame) {
        return false;
    }
    m_BuffStore->updatedFrame = frame;
    return true;
}

void NAbilityBase::ShareBuffList(NAbilityBase& owner) {
    if (&owner == this) {
        return;
    }
    // What this unit carried so far ends first, so that none of its effects outlives its buffs.
    ClearBuffInstALL();
    FlushBuffInst();
    m_BuffStore = owner.m_BuffStore;
    m_BuffStore->shared = true;
    m_BorrowsBuffList = true;
    NBuffInstance::NoteShownChange();
    NoteGaugeChange();
}

void NAbilityBase::ReturnSharedBuffList() {
    if (!m_BorrowsBuffList || (m_Player && m_Player->m_PlayerState == NPlayer::NPlayerState::Enable)) {
        return;
    }
    m_BuffStore = std::make_shared<BuffStore>();
    m_BorrowsBuffList = false;
    NBuffInstance::NoteShownChange();
    NoteGaugeChange();
}

void NAbilityBase::OnDestroy() {
    ClearAblilityEff();
}

void NAbilityBase::RemoveQueuedBuffs() {
    // Only a buff still carried ends here; one taken off since (a clear of everything) is dropped unended.
    const BuffList queued = std::move(m_RemoveBuffInstList);
    m_RemoveBuffInstList.clear();
    for (const std::shared_ptr<NBuffInstance>& buff : queued) {
        const auto listed = buff ? std::find(Buffs().begin(), Buffs().end(), buff) : Buffs().end();
        if (listed == Buffs().end()) {
            continue;
        }
        ChangeBuffs().erase(listed);
        buff->EndBuff();
    }
}

void NAbilityBase::ProcessSec() {
    NGameManager* manager = NGameManager::sm_GameManager.Get();
    if (!manager) {
        return;
    }
    const std::int64_t lifeMax = GetTotalLifeMax();
    if (m_Hp < lifeMax) {
        m_HpRegen += GetTotalRegenLifeMax();
        if (m_HpRegen >= 1.0f) {
            const auto healed = static_cast<std::int64_t>(std::floor(m_HpRegen));
            m_HpRegen -= static_cast<float>(healed);
            m_Hp = std::min(std::max<std::int64_t>(m_Hp + healed, 0), lifeMax);
            NoteGaugeChange();
            // Healing is counted as negative damage dealt by the unit to nobody.
            if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
                deck->AddDeckDamage(m_Player.Get(), nullptr, -healed, 0);
            }
            if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
                enemy->AddDeckDamage(m_Player.Get(), nullptr, -healed, 0);
            }
            if (IsBuffLifeRegen()) {
                manager->AddVitalDeal(m_Player.Get(), NVitalDealType::Recover, m_Player.Get(),
                                      static_cast<int>(std::min<std::int64_t>(healed, INT32_MAX)));
            }
        }
    }
    const int manaMax = GetTotalManaMax();
    if (m_Mana >= manaMax) {
        return;
    }
    m_ManaRegen += GetTotalRegenManaMax();
    if (m_ManaRegen >= 1.0f) {
        const float gained = std::floor(m_ManaRegen);
        m_ManaRegen -= gained;
        const std::int64_t mana = static_cast<std::int64_t>(m_Mana) + static_cast<std::int64_t>(gained);
        m_Mana = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(mana, 0), manaMax));
        NoteGaugeChange();
    }
}

bool NAbilityBase::IsBuffLifeRegen() const {
    return std::any_of(Buffs().begin(), Buffs().end(), [](const std::shared_ptr<NBuffInstance>& buff) {
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        return type && buff->BuffActivate() &&
               (type->m_BuffType == NBuffType::StrongWill ||
                type->m_BuffType == NBuffType::Devil_Regeneration);
    });
}

void NAbilityBase::ClearEmotion() {
    for (const std::shared_ptr<NBuffInstance>& buff : Buffs()) {
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (type && IsEmotion(type->m_BuffType) && !buff->BuffActivate()) {
            AddRemoveList(buff);
        }
    }
}

void NAbilityBase::ClearBuffEff() {
    for (const std::shared_ptr<NBuffInstance>& buff : Buffs()) {
        if (buff) {
            buff->ClearInitEffect();
        }
    }
}

void NAbilityBase::SetHp(std::int64_t hp) {
    m_Hp = hp;
    // The maximum is read after the raw value is stored: a buff that reads the HP sees the new one.
    m_Hp = std::min(std::max<std::int64_t>(m_Hp, 0), GetTotalLifeMax());
    NoteGaugeChange();
}

void NAbilityBase::SetMana(int mana) {
    m_Mana = mana;
    m_Mana = std::min(std::max(m_Mana, 0), GetTotalManaMax());
    NoteGaugeChange();
}

void NAbilityBase::BuildAbility(const NCardInstance* CardInst) {
    // The unit's own hero is shared; a hero from elsewhere (a hero screen) is kept as it is now.
    if (m_Player && m_Player->CardInst() == CardInst) {
        m_CardInst = m_Player->CardInstPtr();
    } else {
        m_CardInst = CardInst ? std::make_shared<const NCardInstance>(*CardInst) : nullptr;
    }
    NoteGaugeChange();
    struct Building {
        int& depth;
        explicit Building(int& d) : depth(d) { ++depth; }
        ~Building() { --depth; }
        Building(const Building&) = delete;
        Building& operator=(const Building&) = delete;
    } building{m_BuildDepth};
    const bool own = m_Player && m_CardInst == m_Player->CardInstPtr();
    ClearBuffInstALL();
    // The dropped buffs end now, once, before the new ones begin. An ending transformation gives the unit
    // its own hero back: the build goes on from the hero the unit holds now.
    FlushBuffInst();
    if (own && m_Player && m_Player->CardInstPtr() != m_CardInst) {
        m_CardInst = m_Player->CardInstPtr();
        CardInst = m_CardInst.get();
    }
    if (!CardInst) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    BuildBuffByEquip(CardInst);
    if (CardInst->m_NetCardInfo.Exist_Card_troop_info()) {
        NCardManager::SetFormationBuff(unit);
        NCardManager::SetBuff(unit);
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
    // The other unit's emotions carry over: into this unit's own buff of the same row, or as a copy of this
    // unit's own, so that neither unit ends or changes the other's.
    for (const std::shared_ptr<NBuffInstance>& buff : ability.Buffs()) {
        const NBuffTypeData* type = buff ? buff->BuffTypeData().get() : nullptr;
        if (!type || !IsEmotion(type->m_BuffType)) {
            continue;
        }
        const int row = buff->BuffData()->m_BuffIndex;
        const auto own = std::find_if(Buffs().begin(), Buffs().end(), [row](const auto& mine) {
            return mine && mine->BuffData() && mine->BuffData()->m_BuffIndex == row && !mine->BuffActivate();
        });
        if (own != Buffs().end()) {
            (*own)->SetOverlapCount(buff->OverlapCount());
            continue;
        }
        std::shared_ptr<NBuffInstance> copy = CreateBuffInstance();
        if (!copy) {
            continue;
        }
        copy->InitBuffInst(this, buff->CastPlayer(), buff->TargetPlayer(), buff->BuffData(),
                           buff->BySkillInst(), buff->ByItemInst(), buff->BuffPos(), buff->BuffActivate());
        copy->SetOverlapCount(buff->OverlapCount());
        copy->SetProcTime(buff->ProcTime());
        copy->m_BuffValue = buff->m_BuffValue;
        copy->m_BuffValue1 = buff->m_BuffValue1;
        copy->m_ItemAmp = buff->m_ItemAmp;
        copy->m_ItemBuffType = buff->m_ItemBuffType;
        copy->m_HideBuffIcon = buff->m_HideBuffIcon;
        copy->m_Duration = buff->m_Duration;
        copy->m_ActDuration = buff->m_ActDuration;
        ChangeBuffs().push_back(copy);
        NBuffKindRecord::Note(copy->GetBuffType());
        copy->BuffBegin();
    }
}

void NAbilityBase::UpdateMove() {
    // Most frames push nobody: that is answered before the checks that walk both sides.
    if (DeltaX == 0.0 && DeltaY == 0.0 && DeltaZ == 0.0) {
        return;
    }
    // Nobody is pushed aside while an ultimate or a cut-scene holds the field still: the push is dropped, not
    // saved.
    if (const NGameManager* manager = NGameManager::sm_GameManager.Get();
        (manager && manager->IsUltimatePlaying(nullptr)) || NBattleHooks::CutScenePlaying()) {
        DeltaX = DeltaY = DeltaZ = 0.0;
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
