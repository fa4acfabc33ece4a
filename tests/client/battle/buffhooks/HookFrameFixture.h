#pragma once

#include "client/battle/realtime/units/NRealTurnPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "tests/client/battle/buffhooks/BuffHookFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace buffhooks {

// A battle buff that writes down every event it hears ("<row id> <hook>") and can be given a behaviour of
// its own for the events, so that the frame is tested without relying on any kind's case. Its kind's own
// case still runs first.
class ScriptBuff : public NRealTurnBuffInstance {
public:
    // What a before-hit rewrite sees and changes.
    using Rewrite = std::function<void(ScriptBuff&, int& ad, int& ap)>;
    // Runs after each heard event with the hook's name, the other unit of a damage, death or kill event and
    // the arriving buff of an arrival.
    using Act =
        std::function<void(ScriptBuff&, std::string_view hook, NPlayer* other, NBuffInstance* arrived)>;

    int Row() const { return BuffData() ? BuffData()->m_BuffIndex : 0; }

    void OnBuffNotify_TryDamage(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                                int adDamage, int apDamage, NVitalDealType vitalDealType, NProjectile* proj,
                                NExplosion* exp, int& newAdDamage, int& newApDamage,
                                NVitalDealType& newVitalDealType) override {
        NRealTurnBuffInstance::OnBuffNotify_TryDamage(tarPlayer, skillInst, adDamage, apDamage, vitalDealType,
                                                      proj, exp, newAdDamage, newApDamage, newVitalDealType);
        Heard("TryDamage", tarPlayer);
        if (m_Rewrite) {
            m_Rewrite(*this, newAdDamage, newApDamage);
        }
    }
    void OnBuffNotify_TryOnHitDamage(NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst,
                                     int adDamage, int apDamage, NVitalDealType vitalDealType,
                                     NProjectile* proj, NExplosion* exp, int& newAdDamage, int& newApDamage,
                                     NVitalDealType& newVitalDealType) override {
        NRealTurnBuffInstance::OnBuffNotify_TryOnHitDamage(attPlayer, skillInst, adDamage, apDamage,
                                                           vitalDealType, proj, exp, newAdDamage, newApDamage,
                                                           newVitalDealType);
        Heard("TryOnHitDamage", attPlayer);
        if (m_Rewrite) {
            m_Rewrite(*this, newAdDamage, newApDamage);
        }
    }
    void OnBuffNotify_HitDamage(int adDamage, int apDamage, NPlayer* tarPlayer,
                                const std::shared_ptr<NSkillInstance>& skillInst, NProjectile* proj,
                                NExplosion* exp) override {
        NRealTurnBuffInstance::OnBuffNotify_HitDamage(adDamage, apDamage, tarPlayer, skillInst, proj, exp);
        Heard("HitDamage", tarPlayer);
    }
    void OnBuffNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* attPlayer,
                                  const std::shared_ptr<NSkillInstance>& skillInst, NProjectile* proj,
                                  NExplosion* exp) override {
        NRealTurnBuffInstance::OnBuffNotify_OnHitDamage(adDamage, apDamage, attPlayer, skillInst, proj, exp);
        Heard("OnHitDamage", attPlayer);
    }
    void OnBuffNotify_Death(NPlayer* attPlayer, const std::shared_ptr<NSkillInstance>& skillInst) override {
        NRealTurnBuffInstance::OnBuffNotify_Death(attPlayer, skillInst);
        Heard("Death", attPlayer);
    }
    void OnBuffNotify_Kill(NPlayer* tarPlayer, const std::shared_ptr<NSkillInstance>& skillInst) override {
        NRealTurnBuffInstance::OnBuffNotify_Kill(tarPlayer, skillInst);
        Heard("Kill", tarPlayer);
    }
    void OnBuffNotify_OnProjectile(NProjectile* proj) override {
        NRealTurnBuffInstance::OnBuffNotify_OnProjectile(proj);
        Heard("OnProjectile");
    }
    void OnBuffNotify_AddLevel(int level, int& newLevel) override {
        NRealTurnBuffInstance::OnBuffNotify_AddLevel(level, newLevel);
        Heard("AddLevel");
    }
    void OnBuffNotify_OnSkill(const NSkillData* skillData, int skill_idx) override {
        NRealTurnBuffInstance::OnBuffNotify_OnSkill(skillData, skill_idx);
        Heard("OnSkill");
    }
    void OnBuffNotify_OnPostSkill(const NSkillData* skillData, int skill_idx) override {
        NRealTurnBuffInstance::OnBuffNotify_OnPostSkill(skillData, skill_idx);
        Heard("OnPostSkill");
    }
    void OnBuffNotify_AttributeRatio(bool advantageous, float ratio, float& newRatio) override {
        NRealTurnBuffInstance::OnBuffNotify_AttributeRatio(advantageous, ratio, newRatio);
        Heard("AttributeRatio");
    }
    void OnBuffNotify_OnAddBuff(NBuffInstance* newBuffInst) override {
        NRealTurnBuffInstance::OnBuffNotify_OnAddBuff(newBuffInst);
        m_Arrivals.push_back(newBuffInst && newBuffInst->BuffData() ? newBuffInst->BuffData()->m_BuffIndex
                                                                    : 0);
        Heard("OnAddBuff", nullptr, newBuffInst);
    }
    bool OnBuffNotify_OverLap() override {
        const bool kind = NRealTurnBuffInstance::OnBuffNotify_OverLap();
        Heard("OverLap");
        return m_OverLap.value_or(kind);
    }
    void OnBuffNotify_OverLapInc() override {
        NRealTurnBuffInstance::OnBuffNotify_OverLapInc();
        Heard("OverLapInc");
    }
    void OnBuffNotify_OverLapDec() override {
        NRealTurnBuffInstance::OnBuffNotify_OverLapDec();
        Heard("OverLapDec");
    }
    void OnBuffNotify_BattleBegin() override {
        NRealTurnBuffInstance::OnBuffNotify_BattleBegin();
        Heard("BattleBegin");
    }
    void OnBuffNotify_BattleEnd() override {
        NRealTurnBuffInstance::OnBuffNotify_BattleEnd();
        Heard("BattleEnd");
    }
    void OnBuffNotify_OnPosition(const eng::Vector3& pos) override {
        NRealTurnBuffInstance::OnBuffNotify_OnPosition(pos);
        Heard("OnPosition");
    }
    int OnBuffNotify_SkillMecanim(const NSkillData* skillData) override {
        const int index = NRealTurnBuffInstance::OnBuffNotify_SkillMecanim(skillData);
        Heard("SkillMecanim");
        return index;
    }

    std::vector<std::string>* m_Log = nullptr;
    Rewrite m_Rewrite;
    Act m_Act;
    std::optional<bool> m_OverLap;
    // The rows of the arrivals it heard, and every hook it heard, in order.
    std::vector<int> m_Arrivals;
    std::vector<std::string> m_Heard;

private:
    void Heard(std::string_view hook, NPlayer* other = nullptr, NBuffInstance* arrived = nullptr) {
        m_Heard.emplace_back(hook);
        if (m_Log) {
            m_Log->push_back(std::to_string(Row()) + " " + std::string(hook));
        }
        if (m_Act) {
            m_Act(*this, hook, other, arrived);
        }
    }
};

// The heal-and-drain field's ability whose buffs are script buffs writing into the unit's log.
class ScriptAbility : public bufftypes::DrainAbility {
    ENG_CLASS(ScriptAbility, bufftypes::DrainAbility)
public:
    std::shared_ptr<NBuffInstance> CreateBuffInstance() override {
        auto buff = std::make_shared<ScriptBuff>();
        buff->m_Log = &m_Log;
        return buff;
    }
    std::vector<std::string> m_Log;
};
ENG_OPERATIONS(ScriptAbility)

// The hook frame's field: battle units of both sides that compute their skill hits along the whole damage
// road, whose buffs are script buffs.
class HookFrameTest : public BuffHookTest {
protected:
    // A battle unit of that side on its side's roster, of that element, at full life and mana.
    NRealTurnPlayer* RoadUnit(NTeamFlag team, NAttribute element = NAttribute::Water,
                              std::int64_t life = 1000) {
        auto* unit = FighterOf<NRealTurnPlayer, ScriptAbility>(team);
        unit->m_SkillInven = unit->Owner().AddComponent<NSkillInven>();
        unit->SetAttribute(element);
        auto& ability = Script(unit);
        ability.m_LifeTotal = life;
        ability.SetHp(life);
        ability.SetMana(ability.m_ManaTotal);
        auto info = std::make_shared<NPlayerStateInfo>();
        info->m_Player = eng::Ref<NPlayer>(unit);
        (team == NTeamFlag::User ? static_cast<NCardManager*>(m_Deck) : m_Enemies)
            ->m_PlayerList.push_back(std::move(info));
        return unit;
    }
    static ScriptAbility& Script(NPlayer* unit) { return static_cast<ScriptAbility&>(*unit->m_Ability); }
    static std::vector<std::string>& Log(NPlayer* unit) { return Script(unit).m_Log; }
    // The rows of the unit's buffs that heard that hook, in the order they heard it.
    static std::vector<int> Heard(NPlayer* unit, std::string_view hook) {
        std::vector<int> rows;
        for (const std::string& entry : Log(unit)) {
            const std::size_t space = entry.find(' ');
            if (entry.substr(space + 1) == hook) {
                rows.push_back(std::stoi(entry.substr(0, space)));
            }
        }
        return rows;
    }

    // The row put on the unit (caster: the unit itself), notified as a skill's buff is.
    ScriptBuff* Put(NPlayer* unit, int row, bool active = false,
                    const std::shared_ptr<NSkillInstance>& skill = nullptr) {
        std::shared_ptr<NBuffInstance> buff = unit->m_Ability->AddBuffInstance(
            unit, unit, m_Data->FindBuffData(row), skill, nullptr, eng::Vector3{0.0f}, active, true);
        return static_cast<ScriptBuff*>(buff.get());
    }

    // A skill hit of the unit on the target along the road's computing steps, with a set raw amount.
    static Parts Road(NPlayer* attacker, NPlayer* target, int amount,
                      const std::shared_ptr<NSkillInstance>& skill, bool buffCheck = true) {
        Parts out;
        attacker->GetTotalSkillDamage(skill, target, out.ad, out.ap, out.deal, nullptr, nullptr, amount,
                                      buffCheck);
        return out;
    }
};

}  // namespace buffhooks
