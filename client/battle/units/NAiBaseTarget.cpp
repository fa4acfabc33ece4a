// Whom a unit's skills aim at: the units a skill applies to by its apply type, the selectors that pick one
// of them, the automatic skill user's rule per skill, and the danger test behind evasive skills.
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NAutoSkillFlag.h"
#include "client/data/NBuffData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NTargetingType.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace {

using PlayerList = NAiBase::PlayerList;
using ObjectList = NAiBase::ObjectList;

NCardManager* DeckSide() {
    return NDeckManager::sm_Instance.Get();
}

NCardManager* EnemySide() {
    return NEnemyManager::sm_Instance.Get();
}

float DistanceOf(const NPlayer& a, const NPlayer& b) {
    return eng::Distance(a.Owner().Position(), b.Owner().Position());
}

// A unit without a life total counts as unhurt: it is nobody's heal target and never almost dead.
float LifeRatio(const NPlayer& unit) {
    const NAbilityBase* ability = unit.m_Ability.Get();
    if (!ability) {
        return 1.0f;
    }
    const std::int64_t lifeMax = ability->GetTotalLifeMax();
    return lifeMax > 0 ? static_cast<float>(static_cast<double>(ability->Hp()) / static_cast<double>(lifeMax))
                       : 1.0f;
}

// The one entry of a list, unless it is the excepted unit; null for lists of any other length.
NPlayer* OnlyEntry(const PlayerList* list, const NPlayer* except) {
    if (!list || list->size() != 1) {
        return nullptr;
    }
    NPlayer* only = (*list)[0].Get();
    return only != except ? only : nullptr;
}

// The highest or lowest stat of a list, never `except`; with `replaceOnEqual` the last of equals wins.
template <class Stat>
NPlayer* PickByStat(const PlayerList* list, const NPlayer* except, bool high, bool replaceOnEqual,
                    Stat stat) {
    if (!list || list->empty()) {
        return nullptr;
    }
    // A lone entry is returned without reading its stat, so even a unit with no ability can be
    // picked; in longer lists such units are skipped.
    if (list->size() == 1) {
        return OnlyEntry(list, except);
    }
    NPlayer* pick = nullptr;
    // The search starts from a bound, not from the first unit. For the highest stat that bound is
    // 0, so when every value is 0 the pick is the last unit with replaceOnEqual and null without
    // it.
    std::int64_t best = high ? 0 : 9999999;
    for (const eng::Ref<NPlayer>& ref : *list) {
        NPlayer* unit = ref.Get();
        const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        if (!ability || unit == except) {
            continue;
        }
        const std::int64_t value = stat(*ability);
        const bool better = high ? (value > best || (replaceOnEqual && value == best))
                                 : (value < best || (replaceOnEqual && value == best));
        if (better) {
            best = value;
            pick = unit;
        }
    }
    return pick;
}

eng::Vector3 Midpoint(const NPlayer& a, const NPlayer& b) {
    return (a.Owner().Position() + b.Owner().Position()) * 0.5f;
}

// The rules that pick one of the units found, may fall back on the caster, and aim at the pick.
struct PickRule {
    NAutoSkillFlag flag;
    // Asks for the caster to stand in when nothing was picked; the skill's apply type must allow
    // it too.
    bool fallback;
    // A plain function pointer, so the rules may not capture anything. self can be null, and force
    // loosens the life limits of the rules that have one.
    NPlayer* (*pick)(const PlayerList& targets, NPlayer* self, bool force);
};

// A flag belongs either here or in the switch of FindRationalSkillTarget, which runs after the
// table; one present in both would be handled twice. The life limits are shares of full life:
// under Heal a unit at 0.75 qualifies and one at 0.85 does not, while force raises the limit to
// 1.0 so that an unhurt unit will do.
constexpr PickRule kPickRules[] = {
    {NAutoSkillFlag::AS_Close, true,
     [](const PlayerList& t, NPlayer* self, bool) { return NAiBase::_Util_Closest(&t, self); }},
    {NAutoSkillFlag::AS_Far, true,
     [](const PlayerList& t, NPlayer* self, bool) { return NAiBase::_Util_Farthest(&t, self); }},
    {NAutoSkillFlag::AS_CloseRand, true,
     [](const PlayerList& t, NPlayer* self, bool) { return NAiBase::_Util_ClosestRand(&t, self); }},
    {NAutoSkillFlag::AS_Heal, false,
     [](const PlayerList& t, NPlayer*, bool force) {
         return NAiBase::_Util_CurrentLife(&t, false, force ? 1.0f : 0.8f);
     }},
    {NAutoSkillFlag::AS_Tanker, true,
     [](const PlayerList& t, NPlayer*, bool force) {
         return NAiBase::_Util_CurrentLife(&t, false, force ? 1.0f : 0.9f);
     }},
    {NAutoSkillFlag::AS_HalfDeath, false,
     [](const PlayerList& t, NPlayer*, bool force) {
         return NAiBase::_Util_CurrentLife(&t, false, force ? 1.0f : 0.5f);
     }},
    {NAutoSkillFlag::AS_Ad, true,
     [](const PlayerList& t, NPlayer*, bool) { return NAiBase::_Util_Ad(&t, nullptr, true); }},
    {NAutoSkillFlag::AS_Ap, true,
     [](const PlayerList& t, NPlayer*, bool) { return NAiBase::_Util_Ap(&t, nullptr, true); }},
    {NAutoSkillFlag::AS_Armor, true,
     [](const PlayerList& t, NPlayer*, bool) { return NAiBase::_Util_Armor(&t, nullptr, true); }},
};

const PickRule* FindPickRule(NAutoSkillFlag flag) {
    for (const PickRule& rule : kPickRules) {
        if (rule.flag == flag) {
            return &rule;
        }
    }
    return nullptr;
}

bool IsSpotTargeting(NTargetingType type) {
    return type == NTargetingType::MeleeSpot || type == NTargetingType::ProjectileSpot ||
           type == NTargetingType::ExplosionSpot;
}

}  // namespace

// The flag is the caller's and need not be this unit's own. Flags other than User and Enemy give
// null, and so may a side that has no instance, so test the result.
NCardManager* NAiBase::OwnSide(NTeamFlag teamFlag) const {
    switch (teamFlag) {
        case NTeamFlag::User:
            return DeckSide();
        case NTeamFlag::Enemy:
            return EnemySide();
        default:
            return nullptr;
    }
}

NCardManager* NAiBase::OpposingSide(NTeamFlag teamFlag) const {
    switch (teamFlag) {
        case NTeamFlag::User:
            return EnemySide();
        case NTeamFlag::Enemy:
            return DeckSide();
        default:
            return nullptr;
    }
}

void NAiBase::FindSkillApplyTarget(const NSkillData* skill, PlayerList* targetList, NTeamFlag teamFlag,
                                   int maxCount, float searchRange, const ObjectList* exceptList,
                                   bool descending) {
    FindSkillApplyTarget(skill, targetList, teamFlag, Owner().Position(), maxCount, searchRange, exceptList,
                         descending, NApplyType::None);
}

void NAiBase::FindSkillApplyTarget(const NSkillData* skill, PlayerList* targetList, NTeamFlag teamFlag,
                                   const eng::Vector3& searchPos, int maxCount, float /*searchRange*/,
                                   const ObjectList* exceptList, bool descending, NApplyType overApplyType) {
    if (!targetList) {
        eng::Log::Info("FindSkillApplyTarget");
        return;
    }
    // Emptied before the early return below, so an apply type that is turned away does not leave
    // targets of an earlier search behind.
    targetList->clear();
    NApplyType apply = skill ? skill->m_ApplyType : NApplyType::Enemy;
    // A Self skill aimed at a spot by explosion or projectile looks for enemies instead. MeleeSpot
    // is not part of this and keeps Self. An overApplyType other than None is applied afterwards
    // and wins over both.
    if (skill && apply == NApplyType::Self &&
        (skill->m_TargetingType == NTargetingType::ExplosionSpot ||
         skill->m_TargetingType == NTargetingType::ProjectileSpot)) {
        apply = NApplyType::Enemy;
    }
    if (overApplyType != NApplyType::None) {
        apply = overApplyType;
    }
    // Relies on the order of the enumerators: values outside Enemy to All end here with an empty
    // list.
    if (apply < NApplyType::Enemy || apply > NApplyType::All) {
        return;
    }
    // Replaces the caller's limit in both directions: a request for 1 becomes 99, and so does one
    // for 999.
    if (apply == NApplyType::EnemyAll || apply == NApplyType::TeamAll) {
        maxCount = 99;
    }
    const bool deadOnly = apply == NApplyType::EnemyDeath || apply == NApplyType::EnemyDeathAny ||
                          apply == NApplyType::TeamDeath || apply == NApplyType::TeamDeathAny;
    // Every search covers the whole field.
    const auto search = [&](NCardManager* side, bool dead, const ObjectList* except) {
        if (side) {
            side->SearchPlayer(dead, false, searchPos, 999.0f, targetList, maxCount, except, descending);
        }
    };
    switch (apply) {
        case NApplyType::Enemy:
        case NApplyType::EnemyAll:
        case NApplyType::EnemyDeath:
        case NApplyType::EnemyDeathAny: {
            // The caller's list replaces this default instead of adding to it. A caller that
            // passes its own exceptions for an enemy search must name the owner itself if it is to
            // stay out.
            const ObjectList self{eng::Ref<eng::SceneObject>(&Owner())};
            const ObjectList* except = exceptList ? exceptList : &self;
            NCardManager* side = OpposingSide(teamFlag);
            search(side, deadOnly, except);
            // The dead are preferred; the living are searched only when no dead unit was found.
            // TeamDeathAny does the same below.
            if (apply == NApplyType::EnemyDeathAny && targetList->empty()) {
                search(side, false, except);
            }
            break;
        }
        case NApplyType::Team:
        case NApplyType::TeamAll:
        case NApplyType::TeamDeath:
        case NApplyType::TeamDeathAny:
        case NApplyType::TeamExcept: {
            NCardManager* side = OwnSide(teamFlag);
            search(side, deadOnly, exceptList);
            if (apply == NApplyType::TeamDeathAny && targetList->empty()) {
                search(side, false, exceptList);
            }
            if (apply == NApplyType::TeamExcept) {
                const NPlayer* self = m_Player.Get();
                std::erase_if(*targetList,
                              [self](const eng::Ref<NPlayer>& unit) { return unit.Get() == self; });
            }
            break;
        }
        case NApplyType::Self: {
            // A Self search yields one unit or none: the caster is left out when its scene object
            // is on the except list.
            const bool excluded = exceptList && std::any_of(exceptList->begin(), exceptList->end(),
                                                            [&](const eng::Ref<eng::SceneObject>& object) {
                                                                return object.Get() == &Owner();
                                                            });
            if (m_Player && !excluded) {
                targetList->push_back(m_Player);
            }
            break;
        }
        case NApplyType::All:
            search(EnemySide(), false, exceptList);
            search(DeckSide(), false, exceptList);
            break;
        default:
            break;
    }
}

// Entries are compared by pointer, so adding a unit a second time returns false and changes
// nothing.
bool NAiBase::AddTargetList(NPlayer* player) {
    if (std::any_of(m_TargetList.begin(), m_TargetList.end(),
                    [player](const eng::Ref<NPlayer>& target) { return target.Get() == player; })) {
        return false;
    }
    m_TargetList.emplace_back(player);
    return true;
}

float NAiBase::GetAttackRange() const {
    if (!m_ActiveSkillData) {
        return 0.0f;
    }
    // A missing unit or ability counts as a sight rate of 1. The range grows with the unit's x
    // scale: rate 1.2, skill range 5 and scale 1.5 give 9.
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    const float sight = ability ? ability->GetTotalSightRate() : 1.0f;
    return sight * m_ActiveSkillData->m_AttackRage * Owner().LocalScale().x;
}

int NAiBase::GetSkillSlot(const NSkillData& skill) const {
    const NSkillInven* skills = m_Player ? m_Player->m_SkillInven.Get() : nullptr;
    if (!skills) {
        return -1;
    }
    const NSKillInstType slot = skills->FindSkillSlot(skill);
    if (slot >= NSKillInstType::Skill_Active1 && slot <= NSKillInstType::Skill_Active5) {
        return static_cast<int>(slot) - static_cast<int>(NSKillInstType::Skill_Active1);
    }
    if (slot == NSKillInstType::Skill_Ultimate) {
        return 2;
    }
    if (slot == NSKillInstType::Skill_Successor) {
        return 3;
    }
    return -1;
}

NPlayer* NAiBase::_Util_Closest(const PlayerList* list, const NPlayer* fromPlayer) {
    if (!list || list->empty() || !fromPlayer) {
        return nullptr;
    }
    if (list->size() == 1) {
        return OnlyEntry(list, fromPlayer);
    }
    NPlayer* pick = nullptr;
    // Strictly nearer is required, so the first of two equally distant units stays. The start
    // value also bounds the search at 99999.
    float best = 99999.0f;
    for (const eng::Ref<NPlayer>& ref : *list) {
        NPlayer* unit = ref.Get();
        if (!unit || unit == fromPlayer) {
            continue;
        }
        if (const float distance = DistanceOf(*unit, *fromPlayer); distance < best) {
            best = distance;
            pick = unit;
        }
    }
    return pick;
}

NPlayer* NAiBase::_Util_Farthest(const PlayerList* list, const NPlayer* fromPlayer) {
    if (!list || list->empty() || !fromPlayer) {
        return nullptr;
    }
    if (list->size() == 1) {
        return OnlyEntry(list, fromPlayer);
    }
    NPlayer* pick = nullptr;
    // Starting from 0 with a strict comparison leaves out units that stand exactly on fromPlayer;
    // if all others do, a longer list gives null.
    float best = 0.0f;
    for (const eng::Ref<NPlayer>& ref : *list) {
        NPlayer* unit = ref.Get();
        if (!unit || unit == fromPlayer) {
            continue;
        }
        if (const float distance = DistanceOf(*unit, *fromPlayer); distance > best) {
            best = distance;
            pick = unit;
        }
    }
    return pick;
}

NPlayer* NAiBase::_Util_ClosestRand(const PlayerList* list, const NPlayer* fromPlayer) {
    if (!list || list->empty() || !fromPlayer) {
        return nullptr;
    }
    if (list->size() == 1) {
        return OnlyEntry(list, fromPlayer);
    }
    // With two or more entries the list is not read further: the draw is from the front line of
    // the side opposing fromPlayer, so the result need not be in the list.
    const NCardManager* side = fromPlayer->TeamFlag() == NTeamFlag::User ? EnemySide() : DeckSide();
    if (!side) {
        return nullptr;
    }
    const NCardManager::PlayerList front = side->GetFrontLine(false);
    if (front.empty()) {
        return nullptr;
    }
    // Every front-line unit may be drawn, the last one too.
    return front[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(front.size())))].Get();
}

NPlayer* NAiBase::_Util_CurrentLife(const PlayerList* list, bool high, float lifeRate) {
    if (!list || list->empty()) {
        return nullptr;
    }
    NPlayer* pick = nullptr;
    // In a low search units above lifeRate are dropped, then the lowest ratio wins and the last of
    // equals replaces earlier ones. With ratios 0.7, 0.4 and 0.4 and a rate of 0.8 the third unit
    // is returned; with a rate of 0.3 the result is null. The high search mirrors this.
    float best = high ? 0.0f : 1.0f;
    for (const eng::Ref<NPlayer>& ref : *list) {
        NPlayer* unit = ref.Get();
        if (!unit) {
            continue;
        }
        const float ratio = LifeRatio(*unit);
        const bool qualifies = high ? ratio >= lifeRate : ratio <= lifeRate;
        if (qualifies && (high ? ratio >= best : ratio <= best)) {
            best = ratio;
            pick = unit;
        }
    }
    return pick;
}

// Turns the search into a yes or no for one unit: the unit comes back when its ratio meets the
// limit, otherwise null.
NPlayer* NAiBase::_Util_CurrentLife(NPlayer* player, bool high, float lifeRate) {
    const PlayerList list{eng::Ref<NPlayer>(player)};
    return _Util_CurrentLife(&list, high, lifeRate);
}

NPlayer* NAiBase::_Util_Life(const PlayerList* list, bool high) {
    if (list && list->size() == 1) {
        return (*list)[0].Get();
    }
    return PickByStat(list, nullptr, high, false, [](const NAbilityBase& a) { return a.GetTotalLifeMax(); });
}

NPlayer* NAiBase::_Util_Armor(const PlayerList* list, const NPlayer* except, bool high) {
    return PickByStat(list, except, high, true, [](const NAbilityBase& a) { return a.GetTotalArmorMax(); });
}

// Ad and Armor let the last of equal units win, while Ap keeps the first. A change of list order
// can therefore change the pick.
NPlayer* NAiBase::_Util_Ad(const PlayerList* list, const NPlayer* except, bool high) {
    return PickByStat(list, except, high, true, [](const NAbilityBase& a) { return a.GetTotalAdMax(); });
}

NPlayer* NAiBase::_Util_Ap(const PlayerList* list, const NPlayer* except, bool high) {
    return PickByStat(list, except, high, false, [](const NAbilityBase& a) { return a.GetTotalApMax(); });
}

NPlayer* NAiBase::_Util_CurrentBuff(const PlayerList* list, bool clearAble) {
    if (!list) {
        return nullptr;
    }
    for (const eng::Ref<NPlayer>& ref : *list) {
        NPlayer* unit = ref.Get();
        const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        // The first match in list order is returned, with no ranking by strength. AS_Purification
        // asks with clearAble true and AS_DeSpel with false.
        if (ability && (clearAble ? ability->ExistClearBuff() : ability->ExistGoodBuff())) {
            return unit;
        }
    }
    return nullptr;
}

bool NAiBase::_Util_InDanger(eng::Vector3& runAwayNor) const {
    const NPlayer* self = m_Player.Get();
    if (!self) {
        return false;
    }
    const bool user = self->TeamFlag() == NTeamFlag::User;
    const NCardManager* attackers = user ? EnemySide() : DeckSide();
    if (!attackers) {
        return false;
    }
    bool danger = false;
    for (const NCardManager::RecordPtr& record : attackers->m_PlayerList) {
        const NPlayer* attacker = record ? record->m_Player.Get() : nullptr;
        const NAiBase* ai = attacker ? attacker->m_Ai.Get() : nullptr;
        const NCinemaHandle* cine = attacker ? attacker->m_CineHandle.Get() : nullptr;
        if (!ai || !cine || attacker->m_PlayerState != NPlayer::NPlayerState::Enable || !ai->IsSkillSync()) {
            continue;
        }
        const std::shared_ptr<const NSkillData> skill = cine->GetCineSkillData();
        if (!skill) {
            continue;
        }
        // A non-base Projectile skill threatens the units on its target list. Base projectiles
        // fail this test and also match none of the types below, so they are ignored.
        if (skill->m_SkillType != NSkillType::Base && skill->m_TargetingType == NTargetingType::Projectile) {
            danger = std::any_of(ai->m_TargetList.begin(), ai->m_TargetList.end(),
                                 [self](const eng::Ref<NPlayer>& target) { return target.Get() == self; });
        } else if (skill->m_TargetingType == NTargetingType::ProjectileSpot ||
                   skill->m_TargetingType == NTargetingType::Explosion ||
                   skill->m_TargetingType == NTargetingType::ExplosionSpot) {
            // Here the place matters, not the target list: with a unit radius of 1 and a skill
            // range of 3, a unit 4 away from the aim point is still in danger.
            danger = eng::Distance(cine->GetTarget(), self->Owner().Position()) <=
                     self->GetRadius() + skill->GetApplySkillRage();
        }
        // Stops at the first threat; without the break the next attacker's result could overwrite
        // it.
        if (danger) {
            break;
        }
    }
    if (!danger) {
        // runAwayNor is written only past this point, so on false the caller's direction stands.
        return false;
    }
    const NCardManager* deck = DeckSide();
    const NCardManager* enemy = EnemySide();
    // The two sides index their spots one apart: at wave 0 the deck uses spot 1 and the enemy spot
    // 0. A missing side counts as the origin.
    const int wave = enemy ? enemy->m_WaveIndex : 0;
    const eng::Vector3 deckSpot = deck ? deck->GetSpotPos(wave + 1) : eng::Vector3{0.0f};
    const eng::Vector3 enemySpot = enemy ? enemy->GetSpotPos(wave) : eng::Vector3{0.0f};
    const eng::Vector3 axis =
        user ? eng::Normalized(enemySpot - deckSpot) : eng::Normalized(deckSpot - enemySpot);
    const eng::Vector3 own = user ? deckSpot : enemySpot;
    const eng::Vector3 toMe = eng::Normalized(self->Owner().Position() - own);
    const eng::Vector3 side = eng::Cross(axis, eng::Vectors::Up);
    // The direction is perpendicular to the line between the two spots and leads back across it. A
    // unit standing off the line towards side has a positive dot product and is sent along -side;
    // one on the line itself takes side.
    runAwayNor = eng::Normalized(eng::Dot(side, toMe) <= 0.0f ? side : -side);
    return true;
}

bool NAiBase::FindRationalSkillTarget(const std::shared_ptr<const NSkillData>& skill, bool force,
                                      NPlayer*& tarPlayer, eng::Vector3& tarPos, bool& movePos) {
    if (!skill) {
        return false;
    }
    // The outputs are reset before anything is chosen, but only the return value tells whether
    // they may be used: AS_OnHit can leave tarPlayer set and still return false, and movePos can
    // be true without a target. A null skill returns earlier and leaves them untouched.
    tarPlayer = nullptr;
    tarPos = eng::Vector3{0.0f};
    movePos = false;
    NPlayer* self = m_Player.Get();
    const NTeamFlag team = self ? self->GetTeamFlag() : NTeamFlag::None;
    PlayerList targets;

    // Stays unset until there is a unit to leave out, because an empty list is not the same as
    // none: FindSkillApplyTarget would take it in place of its own default of excluding the owner.
    // With force no unit is left out for its buffs.
    std::optional<ObjectList> exceptList;
    if (!force && self) {
        const NAbilityBase* ability = self->m_Ability.Get();
        if (const std::shared_ptr<const NBuffData> selfBuff = skill->SelfBuffData();
            selfBuff && ability && ability->FindBuffInst(selfBuff->GetBuffType(), false)) {
            exceptList.emplace().emplace_back(&Owner());
        }
        if (const std::shared_ptr<const NBuffData> tarBuff = skill->TarBuffData()) {
            // Units that already carry the skill's target buff are left out, on whichever side the skill
            // reaches from this unit's own side.
            const NApplyType apply = skill->m_ApplyType;
            const NCardManager* side = nullptr;
            if (apply == NApplyType::Enemy || apply == NApplyType::EnemyAll) {
                side = OpposingSide(self->TeamFlag());
            } else if (apply == NApplyType::Team || apply == NApplyType::TeamAll) {
                side = OwnSide(self->TeamFlag());
            }
            for (const NCardManager::RecordPtr& record :
                 side ? side->m_PlayerList : NCardManager::RecordList{}) {
                const NPlayer* unit = record && !record->m_Death ? record->m_Player.Get() : nullptr;
                const NAbilityBase* carrier = unit ? unit->m_Ability.Get() : nullptr;
                if (carrier && carrier->FindBuffInst(tarBuff->GetBuffType(), false)) {
                    if (!exceptList) {
                        exceptList.emplace();
                    }
                    exceptList->emplace_back(&unit->Owner());
                }
            }
        }
    }
    // This wait is shared by AS_AfterBase, AS_Evade and AS_OnHit. Each call takes off one frame's
    // delta, whatever skill it is for, so two calls in a frame shorten the wait twice.
    if (m_RelationProcTime > 0.0f) {
        m_RelationProcTime = std::max(0.0f, m_RelationProcTime - NUtil::GameDeltaTime());
    }
    const ObjectList* except = exceptList ? &*exceptList : nullptr;
    const auto search = [&] {
        FindSkillApplyTarget(skill.get(), &targets, team, Owner().Position(), 999, 0.0f, except, false,
                             NApplyType::None);
    };
    const bool mayFallBack = skill->m_ApplyType == NApplyType::Team ||
                             skill->m_ApplyType == NApplyType::TeamAll ||
                             skill->m_ApplyType == NApplyType::Self;
    const auto fallback = [&] {
        if (!tarPlayer && mayFallBack) {
            tarPlayer = self;
        }
    };
    const auto aim = [&] {
        if (!tarPlayer) {
            return false;
        }
        tarPos = tarPlayer->Owner().Position();
        return true;
    };
    // Pairs: aims between the first pick and the second when they stand close enough (any distance when
    // `reach` is negative).
    const auto pairAim = [&](NPlayer* first, NPlayer* second, float reach) {
        tarPlayer = first;
        // With units 4 apart and a reach of 5 the aim is the point 2 from each; with a reach of 3
        // it is the first unit's position. tarPlayer is the first unit in either case.
        tarPos = second && (reach < 0.0f || DistanceOf(*first, *second) <= reach) ? Midpoint(*first, *second)
                                                                                  : first->Owner().Position();
        return true;
    };

    bool found = false;
    using F = NAutoSkillFlag;
    if (const PickRule* rule = FindPickRule(skill->m_AutoSkillFlag)) {
        search();
        tarPlayer = rule->pick(targets, self, force);
        if (rule->fallback) {
            fallback();
        }
        found = aim();
    }
    switch (skill->m_AutoSkillFlag) {
        case F::AS_Center: {
            search();
            tarPlayer = _Util_Closest(&targets, self);
            fallback();
            if (!tarPlayer) {
                break;
            }
            NPlayer* first = tarPlayer;
            NPlayer* second = _Util_Closest(&targets, first);
            // The longest gap at which a circle around the midpoint still touches both. With a
            // skill range of 2 and radii of 0.5 the reach is 5, which puts each unit 2.5 from the
            // aim, just the range plus its radius.
            const float reach =
                second ? 2.0f * skill->GetApplySkillRage() + first->GetRadius() + second->GetRadius() : 0.0f;
            found = pairAim(first, second, reach);
            break;
        }
        case F::AS_Random:
            search();
            if (targets.empty()) {
                break;
            }
            tarPlayer =
                targets[static_cast<std::size_t>(eng::Random::Range(0, 30000)) % targets.size()].Get();
            found = aim();
            break;
        case F::AS_AfterBase: {
            if (!force) {
                const bool afterOther = m_ActiveSkillData && !IsBaseSkill(*m_ActiveSkillData, 0);
                if (!afterOther || m_RelationProcTime > 0.0f) {
                    break;
                }
                // A failed roll sets a random wait of 0.3 to 0.8, so the chance is not rolled anew
                // on the very next call.
                if (!NUtil::TestChance(0.5f)) {
                    m_RelationProcTime = eng::Random::Range(0.3f, 0.8f);
                    break;
                }
            }
            search();
            tarPlayer = _Util_Closest(&targets, self);
            fallback();
            found = aim();
            break;
        }
        case F::AS_Revive:
            search();
            if (targets.empty()) {
                break;
            }
            tarPlayer = _Util_Life(&targets, true);
            found = aim();
            break;
        case F::AS_Evade: {
            bool forced = force;
            const NCinemaHandle* cine = self ? self->m_CineHandle.Get() : nullptr;
            const eng::CutScene* main = cine ? cine->GetMainCutScene() : nullptr;
            // Near the end of the unit's own cut scene it may evade without a threat: at 3.3 of 4
            // seconds the share is 0.825, above 0.8, and the roll is made. A lost roll starts a
            // wait, though _Util_InDanger can still justify the evade in this same call. The
            // positive duration is tested first because it is the divisor.
            if (m_RelationProcTime <= 0.0f && main && main->Duration() > 0.0f &&
                main->RunningTime() / main->Duration() > 0.8f) {
                if (NUtil::TestChance(0.7f)) {
                    forced = true;
                } else {
                    m_RelationProcTime = eng::Random::Range(0.5f, 1.0f);
                }
            }
            // A forced evade skips _Util_InDanger and so keeps this random direction; otherwise
            // the danger test replaces it.
            eng::Vector3 runAwayNor =
                eng::Random::Value() >= 0.5f ? eng::Vectors::Forward : eng::Vectors::Back;
            if (!forced && !_Util_InDanger(runAwayNor)) {
                break;
            }
            search();
            tarPlayer = _Util_Farthest(&targets, self);
            // The farthest unit only has to exist: the move starts from the caster's own position
            // and ignores where that unit stands.
            if (tarPlayer && self) {
                tarPos = self->Owner().Position() + runAwayNor * skill->GetApplySkillRage();
                movePos = true;
                found = true;
            } else {
                fallback();
                found = tarPlayer != nullptr;
            }
            break;
        }
        case F::AS_AdCenter: {
            search();
            tarPlayer = _Util_Ad(&targets, nullptr, true);
            fallback();
            if (!tarPlayer) {
                break;
            }
            NPlayer* first = tarPlayer;
            // The second pick excludes the first, since otherwise the same unit would win twice.
            // When the two stand farther apart than the skill range, the aim stays on the first.
            found = pairAim(first, _Util_Ad(&targets, first, true), skill->GetApplySkillRage());
            break;
        }
        case F::AS_ApCenter: {
            search();
            tarPlayer = _Util_Ap(&targets, nullptr, true);
            fallback();
            if (!tarPlayer) {
                break;
            }
            NPlayer* first = tarPlayer;
            // No limit on the distance, so the midpoint may lie far from both units.
            found = pairAim(first, _Util_Ap(&targets, first, true), -1.0f);
            break;
        }
        case F::AS_OnHit: {
            search();
            tarPlayer = _Util_CurrentLife(&targets, false, force ? 1.0f : 0.9f);
            fallback();
            if (!tarPlayer) {
                break;
            }
            if (!force) {
                // tarPlayer has been set by now, but a running wait or a lost roll leaves found
                // false.
                if (m_RelationProcTime > 0.0f) {
                    break;
                }
                if (!NUtil::TestChance(0.7f)) {
                    m_RelationProcTime = eng::Random::Range(0.5f, 1.5f);
                    break;
                }
            }
            found = aim();
            break;
        }
        case F::AS_SelfAlmostDeath:
            // 0.4 or less of full life is needed, or any share up to 1.0 with force; a caster
            // without a life total counts as 1.0 and so qualifies only when forced. The first unit
            // found is the target, without ranking.
            if (self && LifeRatio(*self) <= (force ? 1.0f : 0.4f)) {
                search();
                if (targets.empty()) {
                    break;
                }
                tarPlayer = targets.front().Get();
                found = aim();
            }
            break;
        case F::AS_Purification:
            search();
            tarPlayer = _Util_CurrentBuff(&targets, true);
            // With force and nobody to cleanse, the skill goes to the unit with the lowest life.
            if (force && !tarPlayer) {
                tarPlayer = _Util_CurrentLife(&targets, false, 1.0f);
            }
            found = aim();
            break;
        case F::AS_DeSpel:
            search();
            tarPlayer = _Util_CurrentBuff(&targets, false);
            if (force && !tarPlayer) {
                tarPlayer = _Util_Closest(&targets, self);
            }
            found = aim();
            break;
        default:
            break;
    }
    // Applied to every flag, found or not, and after the switch so that no case can undo it.
    if (IsSpotTargeting(skill->m_TargetingType)) {
        movePos = true;
    }
    return found;
}
