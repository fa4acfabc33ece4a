#pragma once

#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace bufftypes {

// A unit whose skill hits for the forced damage it is asked for (its own hit otherwise), so that a tick's
// amount shows in the life it takes.
class ForcedHitter : public NPlayer {
    ENG_CLASS(ForcedHitter, NPlayer)
public:
    void GetTotalSkillDamage(const std::shared_ptr<NSkillInstance>& /*skillInst*/, NPlayer* /*tarPlayer*/,
                             int& adDamage, int& apDamage, NVitalDealType& vitalDealType,
                             NProjectile* /*proj*/, NExplosion* /*exp*/, int forceDamage,
                             bool /*buffCheck*/) override {
        adDamage = forceDamage > 0 ? forceDamage : m_Hit;
        apDamage = 0;
        vitalDealType = NVitalDealType::AdDamage;
    }
    int m_Hit = 0;
};
ENG_OPERATIONS(ForcedHitter)

// The battle's ability with AD, AP, life and mana totals a test sets.
class StatAbility : public DrainAbility {
    ENG_CLASS(StatAbility, DrainAbility)
public:
    int GetTotalAdMax(const BuffList* /*except*/) const override { return m_Ad; }
    int GetTotalApMax(const BuffList* /*except*/) const override { return m_Ap; }
    int m_Ad = 0;
    int m_Ap = 0;
};
ENG_OPERATIONS(StatAbility)

// The field of the damage-over-time kinds: units with set stats on their sides' rosters, in BattleBegin.
class DamageOverTimeTest : public HealDrainTest {
protected:
    ForcedHitter* Dot(NTeamFlag team, std::int64_t life = 1000, int ad = 0, int ap = 0, int hit = 0) {
        auto* unit = FighterOf<ForcedHitter, StatAbility>(team);
        auto& stats = Stats(unit);
        unit->m_Hit = hit;
        stats.m_Ad = ad;
        stats.m_Ap = ap;
        stats.m_LifeTotal = life;
        stats.SetHp(life);
        stats.SetMana(stats.m_ManaTotal);
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        NCardManager* side = team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies;
        side->m_PlayerList.push_back(std::move(info));
        return unit;
    }
    static StatAbility& Stats(NPlayer* unit) { return static_cast<StatAbility&>(*unit->m_Ability); }
    // One frame of that many seconds for the buff: its timers advance, then its kind's update runs.
    static bool Step(const std::shared_ptr<NBuffInstance>& buff, float seconds) {
        Frame(seconds);
        return buff->UpdateBuff();
    }
    // That many seconds of frames no longer than the clock's longest frame allows; the buff's last answer.
    static bool Run(const std::shared_ptr<NBuffInstance>& buff, float seconds) {
        constexpr float kFrame = 0.25f;
        bool alive = Step(buff, std::min(seconds, kFrame));
        for (seconds -= kFrame; seconds > 1e-4f; seconds -= kFrame) {
            alive = Step(buff, std::min(seconds, kFrame));
        }
        return alive;
    }
    static std::int64_t Hp(NPlayer* unit) { return unit->m_Ability->Hp(); }
};

}  // namespace bufftypes
